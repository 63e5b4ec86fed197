// The sick-visit paper of the student shown in the record window: the school as employer, its
// SGK workplace registration number one character per box, the student's identity, the
// work-accident block left for handwriting, twelve months of premium days and earnings from
// the record window's premium grid, in digits and in words, and the frame's document texts.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

struct ViziteGirdileri {
    QString numara; // wogrenci_numarasi
    QString adi;    // wogrenci_adi, wogrenci_soyadi: the record of a number that two students
    QString soyadi; // share is the one of these names
    QList<QStringList> primSatirlari; // the premium grid's rows, column 1 at index 0
    QString belgeSayi;                // Text7
    QString belgeTarihi;              // txt_liste_tarihi
    QString ayrilisTarihi;            // Text3
    QString ayrilisSaati;             // Text4
    QString sonaErisTarihi;           // txt_sonaeris_tarihi
};

class Act_ViziteKagidiYeni : public report::ReportHandler {
public:
    explicit Act_ViziteKagidiYeni(ViziteGirdileri girdiler);

    void reportStart(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("ViziteKagidi"); }

    // The names of the 26 registration-number boxes, in character order (groups of 1, 4, 4,
    // 7, 3, 2, 2 and 3).
    static const QStringList& SicilKutulari();
    // The earnings of a premium-grid cell in words: none for an empty text or one that is not
    // an amount; above one million
    // the dots are removed and the whole is spelled (YaziyaCevir), otherwise lira and kuruş
    // (YaziyaCevirKr).
    static QString KazancYaziyla(const QString& kazanc);
    // The text with every "." removed.
    static void nokta_at(QString& metin);

private:
    ViziteGirdileri m_g;
};

} // namespace nuvri
