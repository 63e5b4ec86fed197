// "Sınıflara Göre Öğrenci Listesi": the students of the ticked classes (narrowed to the
// ticked fields), printed as the filled class list — a page group per class and field with the
// class's girls and boys in the footer, also exported as a spreadsheet — or as the blank
// ruled list. Every row of the student grid is a student to print; it has no tick column.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"
#include "platform/office/XlsxWriter.h"
#include "students/lists/ListeIzgarasi.h"

#include <QHash>

class QRadioButton;

namespace nuvri {

class IsaretResimCifti;

// The date the lists print under "UYGUNDUR.": the box's text, or "__/__/____" when blank.
QString ListeTarihiMetni(const QString& kutu);

// The filled class list: one record per grid row whose number names a student (other rows
// are left out), a new page whenever the class and field change.
class Act_SinifBaz : public report::ReportHandler {
public:
    Act_SinifBaz(const grid::SpreadGrid& ogrenciler, QString listeTarihi);

    static QString raporAdi() { return QStringLiteral("Act_SinifBaz"); }
    static QString disaAktarmaAdi() { return QStringLiteral("OGRENCILISTESI_SINIFBAZ"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;
    // "&Excel" writes the listed students into a spreadsheet of their own.
    bool previewToolClicked(report::Report& rapor, report::PreviewWindow& onizleme,
                            int arac) override;

private:
    const grid::SpreadGrid& m_izgara;
    IsaretliSatirOkuyucu m_okuyucu;
    QString m_tarih;
    int m_sonraki = 1;
    int m_sira = 0;
    QString m_oncekiGrup;
    QString m_sayilacakSinif;
    QHash<QString, std::pair<int, int>> m_cinsiyetler; // trimmed class -> girls, boys
    QHash<QString, QStringList> m_kayitlar;
};

// The blank list: one page of 21 ruled empty rows.
class Act_BosSinifListesi : public report::ReportHandler {
public:
    explicit Act_BosSinifListesi(QString listeTarihi) : m_tarih(std::move(listeTarihi)) {}

    static QString raporAdi() { return QStringLiteral("Act_BosSinifListesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("OGRENCILISTESI_SINIFBAZ_BOS"); }

    void reportStart(report::Report& rapor) override;

private:
    QString m_tarih;
};

// The spreadsheet of the class list: a heading row and one row per grid row (rows typed with
// Enter as empty rows), the student's own fields read by number.
office::XlsxSheet SinifListesiTablosu(const grid::SpreadGrid& ogrenciler);
// "&Excel": asks where to save "OgrenciListesi.xlsx", writes it and opens it. A cancelled
// dialog says nothing; a file that cannot be written is told as an export error.
void SinifListesiExcelAktar(const grid::SpreadGrid& ogrenciler);

class ogrenci_listesi_sinifbaz : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_listesi_sinifbaz(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }
    grid::SpreadGrid* v3() const { return m_alanlar; }

    // "&Öğrenci Göster".
    void OgrenciGoster();
    // The "Sıralama" options: the chosen column, then the next ones, wrapping after 7.
    void Sirala(int sutun);
    // "&Liste Al": the filled or the blank list, as chosen.
    void ListeAl();

private:
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QLineEdit* m_tarih = nullptr;
    QRadioButton* m_dolu = nullptr;
    QRadioButton* m_bos = nullptr;
};

} // namespace nuvri
