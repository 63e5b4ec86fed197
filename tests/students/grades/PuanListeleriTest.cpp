// The student query's filters, the sort modes and the document switch.
#include "students/grades/PuanListeleri.h"

#include "students/grades/PuanRaporlari.h"
#include "tests/students/grades/PuanTesti.h"

namespace nuvri::test::puan {
namespace {

// Reduces a list to its student numbers, the first cell of each row, so that an order can be
// compared at a glance.
QStringList numaralar(const ListeSatirlari& liste)
{
    QStringList s;
    for (const QStringList& l : liste)
        s << l.value(0);
    return s;
}

class PuanSorgusu : public PuanTesti {};

TEST(PuanListeleri, SortModesOrderByTheirKeysAndKeepTiesInListOrder)
{
    // number, first name, surname, class, workplace, field, branch, coordinator
    const Ogr satirlar[] = {
        {"5", "Can", "Ak", "12B", "Alfa", "Elektrik", "Pano", "Veli Can"},
        {"3", "Ece", "Öz", "11A", "Beta", "Bilişim", "Ağ", "Ali Kaya"},
        {"4", "Ada", "Ün", "11A", "Alfa", "Bilişim", "Ağ", "Veli Can"},
        {"2", "Ada", "Su", "11A", "Alfa", "Bilişim", "Ağ", "Ali Kaya"},
        {"2", "Ada", "Al", "11A", "Alfa", "Bilişim", "Ağ", "Ali Kaya"},
    };
    ListeSatirlari liste;
    for (const Ogr& o : satirlar)
        liste << listeSatiri(o);
    // In mode 1 the Alfa rows come first, Bilişim (2, 2, 4) before Elektrik (5), then Beta (3). In
    // mode 3 class 11A leads, Alfa before Beta, so 3 comes ahead of 5 in 12B. In mode 4 Alfa
    // splits by coordinator, Ali Kaya (2, 2) before Veli Can (4, 5).
    const std::pair<int, QStringList> durumlar[] = {
        // workplace, field, branch, class, number, first name, surname
        {1, {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("3")}},
        // class, field, branch, workplace, number, ...
        {3, {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("5")}},
        // workplace, coordinator, field, ...: no surname key, so the two 2s keep their order
        {4, {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("3")}},
    };
    for (const auto& [mod, beklenen] : durumlar) {
        SCOPED_TRACE(mod);
        // The sort works in place, so each mode gets a fresh copy. The tie check in mode 4 only
        // means something if the list starts in its original order.
        ListeSatirlari l = liste;
        OgrenciListesiniSirala(l, mod);
        EXPECT_EQ(numaralar(l), beklenen);
        // The two rows numbered 2 differ in surname alone, and Su is listed ahead of Al. Modes 1
        // and 3 reach the surname key and turn them round; mode 4 runs out of keys and must keep
        // them, so the sort has to be stable.
        if (mod != 4)
            EXPECT_EQ(l[0][puan_liste_sutunu::Soyadi - 1], QStringLiteral("Al"));
        else
            EXPECT_EQ(l[0][puan_liste_sutunu::Soyadi - 1], QStringLiteral("Su"));
    }
}

TEST_F(PuanSorgusu, TheDocumentSwitchSortsPreparesAndPrintsEachLayout)
{
    using H = PuanBelgeTanimi::Hazirlik;
    // What is expected of one document: the sort mode of its list, the preparation it needs before
    // printing and the name of its layout.
    struct Durum {
        PuanBelgesi belge;
        int siralama;
        H hazirlik;
        const char* duzen;
    };
    // The two sizes of Form 8/a share sort mode and preparation and differ only in the layout
    // name, so a change to one belongs in the other too.
    const Durum durumlar[] = {
        {PuanBelgesi::PuanBildirimFormu, 1, H::Yok, "Act_Puan_BildirimFormu"},
        {PuanBelgesi::Birlesik, 1, H::Birlesik, "ar_puan_Bildirim_formu"},
        {PuanBelgesi::Form8a, 4, H::DonemNotFisi, "ar_donem_not_fisi"},
        {PuanBelgesi::Form8aA5, 4, H::DonemNotFisi, "ar_donem_not_fisi_A5"},
        {PuanBelgesi::Form8b, 3, H::Yok, "ar_BeceriDegerlendirme"},
        {PuanBelgesi::Form8c, 3, H::PuanTablosu, "ar_BeceriSinavNot"},
        {PuanBelgesi::Form8d, 3, H::Yok, "ar_Form8_D"},
        {PuanBelgesi::SinavSarfTutanagi, 3, H::Yok, "ar_SinavSarfTutanagi"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.duzen);
        const PuanBelgeTanimi t = PuanBelgeTanimiAl(d.belge);
        EXPECT_EQ(t.siralama, d.siralama);
        EXPECT_EQ(t.hazirlik, d.hazirlik);
        EXPECT_EQ(t.duzen, QString::fromLatin1(d.duzen));
        // An empty list prints nothing, except Form 8, which shows an empty report.
        EXPECT_EQ(PuanBelgesiSayfalari(d.belge, PuanBaskiGirdisi()).pageCount(), 0);
    }
}

TEST_F(PuanSorgusu, TheFourFiltersAndTheLeavingDateNarrowTheList)
{
    // Number 2 has blanks around the workplace name and no coordinator; number 3 carries a leaving
    // date. These are the odd cases the filters below turn on.
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"2", "Can", "Su", "12B", " Beta ", "Bilişim", "Ağ", ""});
    ogrenciEkle({"3", "Ece", "Öz", "11A", "Beta", "Elektrik", "Pano", "Veli Can", "01022025"});
    // A filter with nothing chosen selects nobody, not everybody; herkes() is used where the whole
    // school is wanted.
    EXPECT_TRUE(OgrenciListesiniYukle(PuanSuzgeci()).isEmpty());
    PuanSuzgeci s;
    // The chosen "beta" must find the stored " Beta ", so case and outer blanks do not count.
    // Number 3 works there too but is held back by the leaving date until ayrilanlar is set.
    s.isletmeler = {QStringLiteral("beta")};
    EXPECT_EQ(numaralar(OgrenciListesiniYukle(s)), QStringList{QStringLiteral("2")});
    s.ayrilanlar = true;
    EXPECT_EQ(numaralar(OgrenciListesiniYukle(s)), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    s = {};
    // A list holding one empty name asks for the students without a coordinator, which is
    // different from an empty list.
    s.koordinatorler = {QString()};
    EXPECT_EQ(numaralar(OgrenciListesiniYukle(s)), QStringList{QStringLiteral("2")});
    s = {};
    // Number 3 also has this field and class. It stays out because the reset above turned
    // ayrilanlar off again.
    s.alanlar = {QStringLiteral("Elektrik")};
    s.siniflar = {QStringLiteral("11A")};
    EXPECT_EQ(numaralar(OgrenciListesiniYukle(s)), QStringList{QStringLiteral("1")});
    EXPECT_EQ(numaralar(OgrenciListesiniYukle(herkes(), QStringLiteral("Veli Can"))), QStringList{QStringLiteral("1")});
    // Each coordinator is listed once, though Veli Can has two students, and the empty name comes
    // first for the student who has none.
    EXPECT_EQ(PuanKoordinatorleri(), (QStringList{QString(), QStringLiteral("Veli Can")}));
}

} // namespace
} // namespace nuvri::test::puan
