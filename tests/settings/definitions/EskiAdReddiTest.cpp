// A rename through the definition windows from an empty old name (after "&Yeni Kayıt", or on
// an empty list) or from a name the list does not hold: refused with the warning, every table
// as it was. A rename of a listed entry still reaches its students, teachers and workplaces.
#include "core/lib/EskiAdDenetimi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/Frm_Isletme_Gunleri_Tanimlama.h"
#include "settings/definitions/Frm_Sinif_Tanimlama.h"
#include "settings/definitions/Frm_Tanimlama.h"
#include "tests/core/schema/VeritabaniDokumu.h"
#include "tests/settings/definitions/TanimTestVerisi.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <iterator>
#include <memory>
#include <tuple>

namespace nuvri::test {
namespace {

// A definition window with its rename panel, the one entry of its list, and the columns of the
// students, teachers and workplaces that hold the entry.
struct TanimPenceresi {
    // Becomes part of the generated test name, so it must be unique and made of letters and
    // digits, as GoogleTest requires.
    const char* ad; // the test's name
    // A factory rather than a window, so that each test builds its own after the fixture has
    // filled the database.
    std::function<std::unique_ptr<QDialog>()> ac;
    // Table and column names are put into the SQL text with arg(), because identifiers cannot be
    // bound as parameters.
    QString tablo;
    QString adAlani;
    QString kayitli;
    QString ogrenciAlani;
    QString ogretmenAlani; // empty: teachers do not hold it
    QString isletmeAlani;  // empty: workplaces do not hold it
};

// For windows that serve one list only and need no further setup. The derived unique_ptr converts
// to the QDialog pointer when the function object returns it.
template <typename Pencere> std::function<std::unique_ptr<QDialog>()> acan()
{
    return [] { return std::make_unique<Pencere>(); };
}

// One window class serves fields, branches and districts, and the type has to be set before it is
// shown. The lambda keeps only the pointer, so tur must outlive it; the string literals in the
// table do.
std::function<std::unique_ptr<QDialog>()> tanimlama(const char* tur)
{
    return [tur] {
        auto w = std::make_unique<Frm_Tanimlama>();
        w->setTanimlama_Turu(QString::fromLatin1(tur));
        return std::unique_ptr<QDialog>(std::move(w));
    };
}

// Both test suites run over this table by index and take its size from std::size, so a new entry
// joins them by itself. It also needs its one row in SetUp and the matching column values for the
// students.
const TanimPenceresi kPencereler[] = {
    {"Field", tanimlama("ALAN"), QStringLiteral("Alanlar"), QStringLiteral("Alan_Adi"),
     QStringLiteral("Bilişim"), QStringLiteral("Ogr_Bolum_Adi"),
     QStringLiteral("KO_ogretmen_bolum_adi"), QString()},
    {"Branch", tanimlama("DAL"), QStringLiteral("Dallar"), QStringLiteral("Dal_Adi"),
     QStringLiteral("Web"), QStringLiteral("Ogr_Dali"), QStringLiteral("KO_ogretmen_dal_adi"),
     QString()},
    {"District", tanimlama("SEMT"), QStringLiteral("Semtler"), QStringLiteral("Semt_Adi"),
     QStringLiteral("Merkez"), QStringLiteral("Ogr_Semt"), QStringLiteral("KO_ogretmen_semt"),
     QStringLiteral("K_Semt")},
    {"Class", acan<Frm_Sinif_Tanimlama>(), QStringLiteral("Siniflar"), QStringLiteral("Sinif_Kodu"),
     QStringLiteral("10-A"), QStringLiteral("Ogr_Sinif"), QString(), QString()},
    {"WorkplaceDays", acan<Frm_Isletme_Gunleri_Tanimlama>(), QStringLiteral("IsletmeGunleri"),
     QStringLiteral("IsletmeGunKodu"), QStringLiteral("PSÇ"), QStringLiteral("Ogr_IsletmeGunKodu"),
     QString(), QString()},
};

// How the rename panel came to hold its old name.
enum class Nasil { YeniKayittan, KayitsizAddan, BosListeden };

class EskiAdReddiTest : public TanimTesti {
protected:
    void SetUp() override
    {
        TanimTesti::SetUp();
        // Each list gets exactly one row. The window can then open on it without a selection, and
        // the rename test can expect a total of one afterwards.
        db().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim')"));
        db().execute(QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES ('Web')"));
        db().execute(QStringLiteral("INSERT INTO Semtler (Semt_Adi) VALUES ('Merkez')"));
        db().execute(
            QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye, Sinif_Sigorta_Kolu) "
                           "VALUES ('10-A', 'L1', 19)"));
        db().execute(QStringLiteral(
            "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
            "VALUES ('PSÇ', 'Pazartesi Salı Çarşamba', '1110000')"));
        // One student, teacher and workplace holding every entry, and one of each holding
        // none: the rows a rename from an empty name would have given the new name.
        ogrenci(QStringLiteral("1"),
                {{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("Bilişim")},
                 {QStringLiteral("Ogr_Dali"), QStringLiteral("Web")},
                 {QStringLiteral("Ogr_Semt"), QStringLiteral("Merkez")},
                 {QStringLiteral("Ogr_Sinif"), QStringLiteral("10-A")},
                 {QStringLiteral("Ogr_IsletmeGunKodu"), QStringLiteral("PSÇ")}});
        const QString bos = QStringLiteral("");
        ogrenci(QStringLiteral("2"), {{QStringLiteral("Ogr_Bolum_Adi"), bos},
                                      {QStringLiteral("Ogr_Dali"), bos},
                                      {QStringLiteral("Ogr_Semt"), bos},
                                      {QStringLiteral("Ogr_Sinif"), bos},
                                      {QStringLiteral("Ogr_IsletmeGunKodu"), bos}});
        db().execute(QStringLiteral(
            "INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
            "KO_ogretmen_bolum_adi, KO_ogretmen_dal_adi, KO_ogretmen_semt) VALUES "
            "('Ayşe', 'Dolu', 'Bilişim', 'Web', 'Merkez'), ('Can', 'Bos', '', '', '')"));
        db().execute(QStringLiteral(
            "INSERT INTO isletme_Bilgisi (K_Adi, K_Semt) VALUES ('Usta Ltd', 'Merkez'), "
            "('Demir AŞ', '')"));
    }

    // All the windows in the table use the same object name for the rename panel, which lets one
    // set of helpers drive them.
    QGroupBox* panel(QWidget& w) { return denetim<QGroupBox>(w, "Frame14"); }

    // "Kod Değiştirme" (or "Ad Değiştir"), a new name typed, "&Tamam".
    void yeniAdlaTamam(QWidget& w)
    {
        denetim<QPushButton>(w, "CMD_KOD_DEGISTIR")->click();
        // A failed assertion in a helper returns from the helper only, so the test goes on after
        // it. The panel can be visible only if the caller has shown the window.
        ASSERT_TRUE(panel(w)->isVisible());
        denetim<QLineEdit>(w, "Yeni_Kodu")->setText(QStringLiteral("Yeni"));
        // Only some windows have a description box; findChild gives null for the rest. Where it
        // exists it must be filled, because the workplace-days rename refuses an empty
        // description.
        if (auto* aciklama = w.findChild<QLineEdit*>(QStringLiteral("Yeni_Aciklama")))
            aciklama->setText(QStringLiteral("Yeni Günler"));
        denetim<QPushButton>(w, "Command11")->click();
    }

    QString ogrencininki(const TanimPenceresi& p, const char* no)
    {
        return ogrenciAlani(QString::fromLatin1(no), p.ogrenciAlani);
    }
};

// The parameters are an index into kPencereler and the way the old name came about.
class EskiAdReddiDurumu : public EskiAdReddiTest,
                          public ::testing::WithParamInterface<std::tuple<int, Nasil>> {};

TEST_P(EskiAdReddiDurumu, IsRefusedWithTheWarningAndChangesNothing)
{
    const TanimPenceresi& p = kPencereler[std::get<0>(GetParam())];
    const Nasil nasil = std::get<1>(GetParam());
    // Emptied before the window is built, so it loads a list without entries.
    if (nasil == Nasil::BosListeden)
        db().execute(QStringLiteral("DELETE FROM %1").arg(p.tablo));
    const std::unique_ptr<QDialog> w = p.ac();
    w->show();
    QString eskiAd;
    if (nasil != Nasil::BosListeden) {
        // Starts a new record, which leaves the name box empty. Typing "Yok" into it afterwards
        // gives an old name that the list does not hold.
        denetim<QPushButton>(*w, "Command2_0")->click();
        if (nasil == Nasil::KayitsizAddan) {
            eskiAd = QStringLiteral("Yok");
            denetim<QLineEdit>(*w, "TXT_KODU")->setText(eskiAd);
        }
    }
    // Taken after the setup and before the rename, so the comparison covers every change the
    // rename could make.
    const QString once = veritabaniDokumu(db());

    yeniAdlaTamam(*w);

    ASSERT_EQ(m_dialogs.messages().size(), 1);
    // eskiAd stays empty after a new record and on an empty list, which calls for the empty-name
    // warning; "Yok" calls for the not-listed one.
    EXPECT_EQ(
        m_dialogs.lastMessage().message.text,
        EskiAdRedMetni(eskiAd.isEmpty() ? EskiAdDurumu::Bos : EskiAdDurumu::Kayitsiz, eskiAd));
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(veritabaniDokumu(db()), once);
    // The second student has blank fields, so this is the row an update matching an empty old name
    // would hit.
    EXPECT_EQ(ogrencininki(p, "2"), QString());
    // The panel closes after a refusal too, so the user is not left in it with an old name that
    // cannot be used.
    EXPECT_FALSE(panel(*w)->isVisible());
}

// Joins window and case into one name: index 0 with YeniKayittan gives "FieldAfterNew".
std::string durumAdi(const ::testing::TestParamInfo<EskiAdReddiDurumu::ParamType>& bilgi)
{
    // Indexed by the numeric value of Nasil, so the order must follow the enumerators. A new
    // enumerator needs its text here, or the lookup runs past the end.
    static const char* const nasillar[] = {"AfterNew", "UnknownName", "EmptyList"};
    return std::string(kPencereler[std::get<0>(bilgi.param)].ad) +
           nasillar[static_cast<int>(std::get<1>(bilgi.param))];
}

// Five windows with three cases each give fifteen tests.
INSTANTIATE_TEST_SUITE_P(
    Pencereler, EskiAdReddiDurumu,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kPencereler))),
                       ::testing::Values(Nasil::YeniKayittan, Nasil::KayitsizAddan,
                                         Nasil::BosListeden)),
    durumAdi);

class ListedeKayitli : public EskiAdReddiTest, public ::testing::WithParamInterface<int> {};

// The counterpart of the refusal test: the same clicks from a listed name must go through without
// a message.
TEST_P(ListedeKayitli, RenameStillReachesItsRows)
{
    const TanimPenceresi& p = kPencereler[GetParam()];
    const std::unique_ptr<QDialog> w = p.ac();
    w->show();
    // The window opens on its only entry, so no row has to be chosen before the rename.
    EXPECT_EQ(denetim<QLineEdit>(*w, "TXT_KODU")->text(), p.kayitli);

    yeniAdlaTamam(*w);

    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(
        say(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'Yeni'").arg(p.tablo, p.adAlani)),
        1);
    // Together with the check above this shows that the row was renamed in place: a copy under the
    // new name would give two.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM %1").arg(p.tablo)), 1);
    EXPECT_EQ(ogrencininki(p, "1"), QStringLiteral("Yeni"));
    EXPECT_EQ(ogrencininki(p, "2"), QString());
    // An entry without a teacher column is skipped, since an empty column name would leave the
    // SELECT without a field.
    if (!p.ogretmenAlani.isEmpty()) {
        EXPECT_EQ(metin(QStringLiteral(
                            "SELECT %1 FROM KoordinatorBilgisi WHERE KO_Ogretmen_Soyadi = 'Dolu'")
                            .arg(p.ogretmenAlani)),
                  QStringLiteral("Yeni"));
        // The teacher with blank fields must stay blank; only those who held the old name get the
        // new one.
        EXPECT_EQ(metin(QStringLiteral(
                            "SELECT %1 FROM KoordinatorBilgisi WHERE KO_Ogretmen_Soyadi = 'Bos'")
                            .arg(p.ogretmenAlani)),
                  QString());
    }
    // K_Semt is the only workplace column in the table. A district rename changes one workplace,
    // and the other four must change none.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi WHERE K_Semt = 'Yeni'")),
              p.isletmeAlani.isEmpty() ? 0 : 1);
    // This is Demir AŞ, whose district was blank from the start.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi WHERE K_Semt = ''")), 1);
    // The window moves on to the new name, so a further change starts from a listed entry.
    EXPECT_EQ(denetim<QLineEdit>(*w, "TXT_KODU")->text(), QStringLiteral("Yeni"));
    EXPECT_FALSE(panel(*w)->isVisible());
}

std::string pencereAdi(const ::testing::TestParamInfo<int>& bilgi)
{
    return kPencereler[bilgi.param].ad;
}

INSTANTIATE_TEST_SUITE_P(Pencereler, ListedeKayitli,
                         ::testing::Range(0, static_cast<int>(std::size(kPencereler))), pencereAdi);

} // namespace
} // namespace nuvri::test
