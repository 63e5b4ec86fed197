// "İşletme ve Öğrenci İstatistiği" in its narrow (nine fields, A4) and wide (fourteen fields,
// A4 landscape) forms: the girls and boys of each ticked field at each ticked workplace, one
// line per workplace, with the totals of the private, public and all workplaces.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QLineEdit;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// One cell of the result grid: girls and boys, written "girls:boys". (The Form 14 cells put
// the boys first: the two are not read by one parser.)
struct KizErkek {
    qint64 kiz = 0;
    qint64 erkek = 0;

    qint64 toplam() const { return kiz + erkek; }
    QString metin() const;
    // A text of the grid read back; a part that is no whole number counts 0.
    static KizErkek oku(const QString& metin);
    friend bool operator==(const KizErkek&, const KizErkek&) = default;
};

// The students of one workplace and field: girls, boys and all of them (also those without a
// gender code).
struct AlanSayimi {
    qint64 kiz = 0;
    qint64 erkek = 0;
    qint64 hepsi = 0;
    AlanSayimi& operator+=(const AlanSayimi& o);
};

// Which students count.
struct SayimKosulu {
    // Their trimmed branch is one of these; none: any branch.
    QStringList dallar;
    // Still at their workplace on that day (leaving date empty, or that day or later); none:
    // whether they left or not.
    std::optional<QDate> gun;
    // Only those who have not left their workplace (no leaving date).
    bool ayrilmamis = false;
};

// The students of every workplace by field, counted in one grouped query of the database.
// Names are compared trimmed, without regard to Turkish letter case.
class IsletmeAlanSayimlari {
public:
    static IsletmeAlanSayimlari say(const SayimKosulu& kosul);

    // The students of the workplace whose field is `alan`; with `herAlan` whatever their field.
    AlanSayimi sayim(const QString& isletme, const QString& alan, bool herAlan = false) const;
    // The same for names already turned into keys (many lookups of few names).
    static QString anahtar(const QString& ad);
    AlanSayimi anahtarlaSayim(const QString& isletmeAnahtari, const QString& alanAnahtari,
                              bool herAlan) const;
    // The fields of the workplace's students (trimmed, in Turkish order) with their counts.
    std::vector<std::pair<QString, AlanSayimi>> alanlar(const QString& isletme) const;

private:
    struct AlanKaydi {
        QString ad; // as the first of its students carries it, trimmed
        AlanSayimi sayim;
    };
    // Workplace and field by their names in Turkish capitals.
    QHash<QString, QHash<QString, AlanKaydi>> m_isletmeler;
};

// The kind letter of a workplace type: "1" public "K", "0" private "Ö", anything else "?".
QString IsletmeTuruHarfi(const QString& tip);

// The result grid Spr1 of the window, as the layouts read it.
namespace istatistik_sutunu {
inline constexpr int Isletme = 1;
inline constexpr int Tur = 2;
inline constexpr int Personel = 3;
inline constexpr int IlkAlan = 4;
} // namespace istatistik_sutunu

// The on-screen totals: column 3f-2 girls, 3f-1 boys, 3f all students of the f-th field;
// 52 to 54 the sums over the fields; rows private, public, both.
inline constexpr int ToplamSutunSayisi = 54;

enum class IstatistikBicimi { Dar, Genis };

class IsletmeIstatistikPenceresi : public BelgePenceresi {
    Q_OBJECT
public:
    // The most fields a form prints.
    int alanSiniri() const { return m_bicim == IstatistikBicimi::Dar ? 9 : 14; }
    IstatistikBicimi bicim() const { return m_bicim; }

    grid::SpreadGrid* v3() const { return m_alanlar; }
    grid::SpreadGrid* vaSprDal() const { return m_dallar; }
    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* Spr1() const { return m_sonuc; }
    grid::SpreadGrid* toplam() const { return m_toplam; }

    // Builds the result grid; false when nothing is to be printed: no field ticked, more than
    // the form takes, or a database error (both told to the user).
    bool SonucuDoldur(const QDate& bugun = QDate::currentDate());
    // "&Liste Al": the result grid, then the layout.
    void ListeAl();
    // "TOPLAMLAR": the totals by workplace kind.
    void Toplamlar();
    // A click on a tick of the fields or branches: of the other ticked rows only the first
    // (limit - 1) stay ticked.
    void IsaretSiniriUygula(grid::SpreadGrid& izgara, int tiklanan);

protected:
    IsletmeIstatistikPenceresi(const QString& ad, IstatistikBicimi bicim, QWidget* ust);

private:
    void doldur();

    IstatistikBicimi m_bicim;
    bool m_yukleniyor = true;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_dallar = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_sonuc = nullptr;
    grid::SpreadGrid* m_toplam = nullptr;
};

class isletme_ogrenci_istatistik1 : public IsletmeIstatistikPenceresi {
    Q_OBJECT
public:
    explicit isletme_ogrenci_istatistik1(QWidget* ust = nullptr);
};

class isletme_ogrenci_istatistik2 : public IsletmeIstatistikPenceresi {
    Q_OBJECT
public:
    explicit isletme_ogrenci_istatistik2(QWidget* ust = nullptr);
    void cikis() { reject(); }
};

// The layouts ar_isletme_ogrenci_istatistigi (narrow) and ar_isletme_ogrenci_istatistigi2
// (wide) over the window's result grid.
class IstatistikRaporu : public report::ReportHandler {
public:
    IstatistikRaporu(const grid::SpreadGrid& sonuc, IstatistikBicimi bicim);

    static QString raporAdi(IstatistikBicimi bicim);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    int alanSiniri() const { return m_bicim == IstatistikBicimi::Dar ? 9 : 14; }
    // The number of the first field of the line totals (31 narrow, 46 wide).
    int toplamAlani() const { return 4 + 3 * alanSiniri(); }

    const grid::SpreadGrid& m_sonuc;
    IstatistikBicimi m_bicim;
    int m_satir = 2;
    int m_ozelSayisi = 0;
    int m_kamuSayisi = 0;
    // Footer sums by field number; index 0 private, 1 public, 2 all.
    QHash<int, qint64> m_altToplamlar[3];
};

} // namespace nuvri
