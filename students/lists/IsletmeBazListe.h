// "İşletmedeki Öğrenciler Listesi": the students of the ticked workplaces, printed as the
// filled list — a page group per workplace with its address and telephone and, in the
// footer, the workplace's students by field and gender — or as the blank ruled list.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"

#include <QMap>

class QRadioButton;

namespace nuvri {

// The student grid's own column after the list grid's.
constexpr int IsletmeBazCinsiyetSutunu = 8;

// One row of a workplace's summary: a field with its girls and boys.
struct AlanCinsiyetSayisi {
    QString alan;
    int kiz = 0;
    int erkek = 0;
};
// Every student whose workplace is this one, by trimmed field (also those who left).
QList<AlanCinsiyetSayisi> IsletmeAlanSayilari(const QString& isletme);

class Act_IsletmeBaz : public report::ReportHandler {
public:
    explicit Act_IsletmeBaz(const grid::SpreadGrid& ogrenciler);

    static QString raporAdi() { return QStringLiteral("Act_IsletmeBaz"); }
    static QString disaAktarmaAdi() { return QStringLiteral("ISLETMELEREGONDERILEN_OGRENCILER"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    IsaretliSatirOkuyucu m_okuyucu;
    CalismaOgrencileri m_ogrenciler;
    int m_sonraki = 1;
    int m_sira = 0;
    QString m_oncekiIsletme;
    QString m_satirIsletmesi;
    QMap<QString, QList<AlanCinsiyetSayisi>> m_ozetler;
};

class Act_BosIsletmeBaz : public report::ReportHandler {
public:
    static QString raporAdi() { return QStringLiteral("Act_BosIsletmeBaz"); }
    static QString disaAktarmaAdi() { return Act_IsletmeBaz::disaAktarmaAdi(); }

    void reportStart(report::Report& rapor) override;
};

class ogrenci_listesi_isletmebaz : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_listesi_isletmebaz(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_isletmeler; }

    void OgrenciGoster();
    // The option's column and the next ones, wrapping after 7; with "İşletme Bazında" the
    // workplace first.
    void Sirala(int sutun);
    void ListeAl();

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QCheckBox* m_isletmeBazinda = nullptr;
    QRadioButton* m_dolu = nullptr;
    QRadioButton* m_bos = nullptr;
};

} // namespace nuvri
