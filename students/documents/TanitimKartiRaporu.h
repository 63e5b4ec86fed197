// The layout of the student introduction card (Form 5): one page per ticked row of the
// window's student grid, filled from the student's row, his photo, the workplace card, and
// the window's notes, signer and date.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QString>
#include <QStringList>

namespace nuvri {

// The blood group of a stored code "1" to "8" ("A(RH+)" ... "0(RH-)"); empty for any other.
QString KanGrubuAdi(const QString& kod);

class Act_OgrenciTanitim_Karti : public IzgaraBelgeIsleyicisi {
public:
    // What the window gives every card: the signer (Text1), the date as typed (wtarih) and the
    // five note lines (rows 1 to 5 of the notes grid).
    struct Girdiler {
        QString imzaci;
        QString tarih;
        QStringList aciklamalar;
    };

    Act_OgrenciTanitim_Karti(const grid::SpreadGrid& ogrenciler, Girdiler girdiler);

    static QString raporAdi() { return QStringLiteral("Act_OgrenciTanitim_Karti"); }
    static QString disaAktarmaAdi() { return QStringLiteral("Ogrenci Tanıtım Kartı"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    Girdiler m_girdiler;
};

} // namespace nuvri
