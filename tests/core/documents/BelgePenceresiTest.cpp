// The document window frame on a small window of its own over a year database: workplaces
// ticked and their students listed (leavers only on request), the student grid's select-all
// captions, a per-student print whose common page is made once, its progress, and the date
// boxes' Enter.
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/Report.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The fixture window: a workplace grid, the leavers option and a student grid of the
// standard columns, printed per student as one line, after one page common to everyone.
class DenemeBelgePenceresi : public BelgePenceresi {
public:
    // The order matters: the button takes a reference to the student grid, so that grid must exist
    // first, and ac() follows once the controls are there. The workplaces are read during
    // construction, so a test has to store its students before it creates the window.
    DenemeBelgePenceresi() : BelgePenceresi(QStringLiteral("deneme_belge"), nullptr)
    {
        isletmeler = IsaretIzgarasi(this, QStringLiteral("v2"),
                                    {QStringLiteral("SEÇ"), QStringLiteral("İŞLETME ADI")}, {4, 30});
        ogrenciler = OgrenciIzgarasi(this, QStringLiteral("v1"));
        ayrilanlar = ayrilanSecenegi();
        ogrenciDugmesi = isaretDugmesi(*ogrenciler, QStringLiteral("Command4"),
                                       QStringLiteral("&Tümü İşaretli"), OgrenciIsaretMetinleri());
        gosterge = baskiGostergesi(QStringLiteral("LİSTE ÇEKİLİYOR"), QStringLiteral("FRA_YAZDIR"));
        ac();
        isaretIzgarasiniDoldur(*isletmeler, [] { return OgrenciliIsletmeAdlari(); });
    }

    // The names ticked in column 2 of the workplace grid become the keys of a single query level.
    // Each call replaces the listed students, and the leavers option is read afresh each time.
    void goster()
    {
        OgrenciSorgusu sorgu;
        sorgu.seviyeler = {{QStringLiteral("ogr_calistigi_isyerinin_adi"),
                            IsaretliAnahtarlar(*isletmeler, 2)}};
        // The box asks for leavers to be included while the query field excludes them, hence the
        // negation.
        sorgu.ayrilanlarHaric = !ayrilanlar->isChecked();
        ogrencileriListele(*ogrenciler, sorgu,
                           [](const db::Recordset& rs) { return StandartOgrenciHucreleri(rs); },
                           false);
    }

    // Prints; gives how often the common page was made and the bar's caption at each student.
    bool bas(int& ortakCalisma, QStringList& ilerleme)
    {
        // The common page outlives both callbacks: the first fills it once, the second appends it
        // before every student. Both hold it by reference, so they may only run while this call is
        // still active.
        report::Document ortak;
        return IsaretliSatirlaraBas(
            *ogrenciler, ogrenci_sutunu::Numara,
            [&] {
                ++ortakCalisma;
                // The bar's accessible name carries the percentage as text, which lets the test
                // read the progress without looking at pixels.
                ilerleme << gosterge.cubuk->accessibleName();
                report::Report r(satirDuzeni(QStringLiteral("ORTAK")), nullptr);
                ortak = r.run();
            },
            [&](int satir, report::Collector& toplayici) {
                // Taken before the student's pages are added, and already counting this student:
                // with two ticked rows it reads 50% at the first and 100% at the second.
                ilerleme << gosterge.cubuk->accessibleName();
                toplayici.append(ortak);
                // The student is looked up by the number in column 2 alone, so a row without a
                // number finds nobody.
                const BelgeOgrencisi o = BelgeOgrencisiBul(ogrenciler->text(satir, 2));
                // The bar after the name keeps the label from being empty when no student is
                // found; that page then reads "|".
                report::Report r(satirDuzeni(o.metin(QStringLiteral("Ogr_Adi")) + u'|'), nullptr);
                toplayici.append(r);
            },
            gosterge, this);
    }

    static report::Layout satirDuzeni(const QString& metin)
    {
        report::Layout duzen(QStringLiteral("Deneme"));
        duzen.detail().setHeight(300);
        auto c = std::make_unique<report::Control>(report::ControlKind::Label,
                                                   QStringLiteral("LBL"), QRect(0, 0, 4000, 300));
        // The text must be set before the control is handed over, because the pointer is empty
        // after std::move.
        c->setText(metin);
        duzen.detail().add(std::move(c));
        return duzen;
    }

    // Plain pointers: both grids were created with this window as their parent.
    grid::SpreadGrid* isletmeler = nullptr;
    grid::SpreadGrid* ogrenciler = nullptr;
    QCheckBox* ayrilanlar = nullptr;
    QPushButton* ogrenciDugmesi = nullptr;
    BaskiGostergesi gosterge;
};

class BelgePenceresiTesti : public AyarTestOrtami {
protected:
    // Surname and class are the same for everyone, as these tests tell students apart by number,
    // name, workplace and leaving date. The values are bound as parameters, so an apostrophe in a
    // workplace name needs no escaping.
    void ogrenci(const QString& no, const QString& adi, const QString& isyeri,
                 const QString& cikis = QString())
    {
        yilSql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                              "Ogr_Sinif, ogr_calistigi_isyerinin_adi, "
                              "ogr_calistigi_isden_ayrilis_tarihi) VALUES (?, ?, 'Kaya', '11A', "
                              "?, ?)"),
               {no, adi, isyeri, cikis});
    }
    static QStringList sutun(const grid::SpreadGrid& g, int s)
    {
        QStringList m;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            m << g.text(satir, s);
        return m;
    }
    static QStringList sayfaMetinleri(const report::Document& belge)
    {
        QStringList m;
        for (const report::Page& sayfa : belge.pages())
            m << sayfa.texts().join(u'|');
        return m;
    }
};

TEST_F(BelgePenceresiTesti, KesmeIsaretliIsyerininOgrencileriGelirAyrilanlarIstenirse)
{
    const QString isyeri = QStringLiteral("Öz'ün Oto Servisi");
    ogrenci(QStringLiteral("3"), QStringLiteral("Ali"), isyeri);
    // Cem's workplace is stored with a leading blank and he has a leaving date, so one row tests
    // both the trimmed match and the leavers option.
    ogrenci(QStringLiteral("1"), QStringLiteral("Cem"), QStringLiteral(" ") + isyeri,
            QStringLiteral("01022025"));
    ogrenci(QStringLiteral("2"), QStringLiteral("Ece"), QStringLiteral("Başka"));
    DenemeBelgePenceresi w;
    // The two spellings of the workplace are merged into one trimmed row, which comes second after
    // "Başka".
    ASSERT_EQ(sutun(*w.isletmeler, 2), QStringList({QStringLiteral("Başka"), isyeri}));
    w.isletmeler->setText(2, 1, QStringLiteral("1"));

    w.goster();
    EXPECT_EQ(sutun(*w.ogrenciler, 3), QStringList{QStringLiteral("Ali")});
    w.ayrilanlar->setChecked(true);
    w.goster();
    // Cem has number 1 and Ali number 3, so Cem is first although he was stored later. Two rows
    // rather than three show that the second listing replaced the first.
    EXPECT_EQ(sutun(*w.ogrenciler, 3), QStringList({QStringLiteral("Cem"), QStringLiteral("Ali")}));
    EXPECT_EQ(sutun(*w.ogrenciler, 1), QStringList({QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(BelgePenceresiTesti, OgrenciDugmesininBasliklariIkiBoslukluGeriDoner)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Alfa"));
    DenemeBelgePenceresi w;
    // An empty grid: nothing happens, the caption stays.
    w.ogrenciDugmesi->click();
    // Had the caption changed on the empty grid, the first click after listing would not tick the
    // rows, and the sequence below would start from the wrong end.
    EXPECT_EQ(w.ogrenciDugmesi->text(), QStringLiteral("&Tümü İşaretli"));
    w.isletmeler->setText(1, 1, QStringLiteral("1"));
    w.goster();
    // These captions keep the ampersand at the front, unlike the set the other document grids use.
    // The third click starts from the caption with two blanks and must still tick.
    const QStringList beklenen[] = {{QStringLiteral("1"), QStringLiteral("&Tümü İşaretsiz")},
                                    {QStringLiteral("0"), QStringLiteral("&Tümü İşaretli  ")},
                                    {QStringLiteral("1"), QStringLiteral("&Tümü İşaretsiz")}};
    for (const QStringList& b : beklenen) {
        w.ogrenciDugmesi->click();
        EXPECT_EQ(w.ogrenciler->text(1, 1), b.at(0));
        EXPECT_EQ(w.ogrenciDugmesi->text(), b.at(1));
    }
}

TEST_F(BelgePenceresiTesti, OrtakSayfaBirKezYapilirIlerlemeSifirdanYuzeGider)
{
    // The number comes from the first letter: Ali 1, Bora 2, Cem 3, Dilek 4. Listing by number
    // therefore puts them in rows 1 to 4 in this order.
    for (const char* ad : {"Ali", "Bora", "Cem", "Dilek"})
        ogrenci(QString::number(ad[0] - 'A' + 1), QString::fromLatin1(ad), QStringLiteral("Alfa"));
    DenemeBelgePenceresi w;
    w.isletmeler->setText(1, 1, QStringLiteral("1"));
    w.goster();
    w.gosterge.cubuk->resize(200, 20);
    // Unticked rows between the ticked ones.
    w.ogrenciler->setText(1, 1, QStringLiteral("1"));
    w.ogrenciler->setText(4, 1, QStringLiteral("1"));

    // The counter is set back to 0 in each round, so a count of 1 means that the common page is
    // made anew for each print and not kept from the first.
    for (int baski = 1; baski <= 2; ++baski) {
        SCOPED_TRACE(baski);
        int ortak = 0;
        QStringList ilerleme;
        const QList<report::Document> onizlemeler =
            GosterilenOnizlemeler([&] { EXPECT_TRUE(w.bas(ortak, ilerleme)); });
        EXPECT_EQ(ortak, 1);
        // The common page is made at 0%, then Ali is reported at 50% and Dilek at 100%. The
        // unticked rows 2 and 3 do not count towards the total; with four rows the steps would be
        // 25% and 100%.
        EXPECT_EQ(ilerleme, QStringList({QStringLiteral("0%"), QStringLiteral("50%"),
                                         QStringLiteral("100%")}));
        // A second print starts from an empty collector.
        ASSERT_EQ(onizlemeler.size(), 1);
        EXPECT_EQ(sayfaMetinleri(onizlemeler.first()),
                  QStringList({QStringLiteral("ORTAK"), QStringLiteral("Ali|"),
                               QStringLiteral("ORTAK"), QStringLiteral("Dilek|")}));
        // isHidden() asks for the frame's own state, while isVisible() would also be false
        // whenever its window is not on screen. The bar must be back at 0%, where the next round
        // expects it.
        EXPECT_TRUE(w.gosterge.cerceve->isHidden());
        EXPECT_EQ(w.gosterge.cubuk->accessibleName(), QStringLiteral("0%"));
    }

    // A row typed in by hand, ticked: its student is nobody, so its fields print empty.
    w.ogrenciler->setMaxRows(w.ogrenciler->maxRows() + 1);
    w.ogrenciler->setText(5, 1, QStringLiteral("1"));
    // The other rows are cleared so that row 5, which has a tick but no number, is the only one
    // printed.
    for (int satir = 1; satir <= 4; ++satir)
        w.ogrenciler->setText(satir, 1, QStringLiteral("0"));
    int ortak = 0;
    QStringList ilerleme;
    const QList<report::Document> elle =
        GosterilenOnizlemeler([&] { EXPECT_TRUE(w.bas(ortak, ilerleme)); });
    ASSERT_EQ(elle.size(), 1);
    // The print still succeeds, with the common page and a page holding nothing but the bar added
    // after the empty name.
    EXPECT_EQ(sayfaMetinleri(elle.first()),
              QStringList({QStringLiteral("ORTAK"), QStringLiteral("|")}));

    // Nothing ticked: no common page, no preview, no message.
    w.ogrenciler->setText(5, 1, QStringLiteral("0"));
    ortak = 0;
    EXPECT_TRUE(GosterilenOnizlemeler([&] { EXPECT_FALSE(w.bas(ortak, ilerleme)); }).isEmpty());
    EXPECT_EQ(ortak, 0);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(BelgePenceresiTesti, TarihKutusundaEnterGecersizTarihiDuzeltir)
{
    // HerZaman moves the focus in both of its cases and leaves the text alone. YalnizGecersizde
    // lets a valid date keep the focus, turns 14092025 into 14.09.2025, and moves on from
    // 31.02.2025 unchanged, as there is no such day to correct it to.
    struct Durum {
        TarihEnter mod;
        const char* yazilan;
        const char* beklenen;
        bool odakTasinir;
    } const durumlar[] = {
        {TarihEnter::HerZaman, "14.09.2025", "14.09.2025", true},
        {TarihEnter::HerZaman, "31.02.2025", "31.02.2025", true},
        {TarihEnter::YalnizGecersizde, "14092025", "14.09.2025", true},
        {TarihEnter::YalnizGecersizde, "31.02.2025", "31.02.2025", true},
        {TarihEnter::YalnizGecersizde, "14.09.2025", "14.09.2025", false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        // Every case gets a fresh window, which also deletes the box and the button at the end of
        // the round, being their parent.
        QWidget pencere;
        auto* kutu = new QLineEdit(QString::fromLatin1(d.yazilan), &pencere);
        auto* sonraki = new QPushButton(&pencere);
        TarihKutusuEnter(kutu, sonraki, d.mod);
        pencere.show();
        // Only a widget in the active window can have the focus. Without showing and activating
        // the window first, hasFocus() would be false in every case and prove nothing.
        QApplication::setActiveWindow(&pencere);
        kutu->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(kutu, &enter);
        EXPECT_EQ(kutu->text(), QString::fromLatin1(d.beklenen));
        EXPECT_EQ(sonraki->hasFocus(), d.odakTasinir);
    }
}

} // namespace
} // namespace nuvri::test
