// The bulk assignment window on a small school: every kind of information listed and stored
// through the real window, the dates and TC numbers a clerk types, students found by their
// stored number text, the duty rows of coordinators kept in step, and the workplace window's
// "Öğrenci Atama".
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/Frm_Isletme_Kayit.h"
#include "students/OgrenciPencereleri.h"
#include "students/bulk/Frm_OgrenciTopluBilgiAtama.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::ogrenci {
namespace {

using W = Frm_OgrenciTopluBilgiAtama;

// Supplies the steps the tests below are built from, so that each one goes through the window's
// own controls and then looks at the database rather than at the grid alone. The usual path is
// ekle to store students, ac to choose a kind and list them, satir to find a row, ata or kaydet to
// save, and sutunu or gorevSatiri to read back what was stored. The tests share m_diyalog, which
// hands out queued answers and records messages, so an answer has to be queued before the action
// that asks for it.
class TopluAtamaTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the inserts that follow already use the database.
        // Two entries of each sort are stored so that a test can move a student from one to the
        // other: Alfa Yapı to Beta Ltd, Ahmet Kara to Zeynep Ak, Bilişim to Makine, Ağ to Torna,
        // PZT to SAL.
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"));
        isletmeEkle(QStringLiteral("Beta Ltd"));
        koordinatorEkle(QStringLiteral("Ahmet"), QStringLiteral("Kara"));
        koordinatorEkle(QStringLiteral("Zeynep"), QStringLiteral("Ak"));
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim'), ('Makine')"));
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES ('Ağ'), ('Torna')"));
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama) "
                           "VALUES ('PZT', 'Pazartesi'), ('SAL', 'Salı')"));
    }

    // A student at Alfa Yapı with Ahmet Kara as coordinator, plus the given columns.
    void ekle(const QString& numara, const QString& adi, const QString& soyadi,
              const QVariantMap& ek = {})
    {
        QVariantMap m = ogrenci(numara, adi, soyadi);
        m.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
        m.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ahmet Kara"));
        // Inserting into a QVariantMap replaces the value of a key already present, so the given
        // columns go in last and win over the defaults. A student given Beta Ltd is stored there
        // and not at Alfa Yapı.
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            m.insert(it.key(), it.value());
        ogrenciEkle(m);
    }

    // The window with the kind chosen and the students listed.
    std::unique_ptr<W> ac(const QString& tur)
    {
        auto w = std::make_unique<W>();
        // The kind has to be chosen before the listing, because a change of kind empties the
        // student grid.
        kontrol<QComboBox>(*w, "CMB_BILGI_TURU")->setCurrentText(tur);
        kontrol<QPushButton>(*w, "CMD_GOSTER")->click();
        return w;
    }

    // The grid row of the student stored under this number text and first name; 0 when none.
    static int satir(const W& w, const QString& numara, const QString& adi)
    {
        // Grid rows count from 1, which leaves 0 free to mean not found. The number is compared as
        // stored, leading blanks included, so "        42" and "      0042" stay apart although
        // both are shown as 42; the first name separates two students with the same number text.
        for (int s = 1; s <= w.SPR_OGRENCI()->maxRows(); ++s)
            if (w.SPR_OGRENCI()->text(s, W::KayitliNo) == numara &&
                w.SPR_OGRENCI()->text(s, W::KayitliAdi) == adi)
                return s;
        return 0;
    }

    // Checks the row, puts the new value into the kind's new-value column, saves with Yes.
    void ata(W& w, int s, int sutun, const QString& yeni)
    {
        // Stops before a cell of row 0 is written when satir found nobody. A fatal assertion
        // leaves only this helper, so the calling test still goes on to its own expectations.
        ASSERT_GT(s, 0);
        w.SPR_OGRENCI()->setText(s, W::Isaret, QStringLiteral("1"));
        w.SPR_OGRENCI()->setText(s, sutun, yeni);
        kaydet(w);
    }
    void kaydet(W& w)
    {
        // The question is asked inside the click, so the answer must be waiting by then.
        m_diyalog.queueAnswer(ui::Answer::Yes);
        kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    }

    // Column names cannot be bound as SQL parameters, so the name is joined into the text while
    // the first name is bound. NULL comes back as "<null>" because toString would turn it into an
    // empty string, and the tests need the two apart: a cleared leaving date is stored as NULL, a
    // cleared "İşe Başlama Durumu" as empty text. The lookup goes by first name alone, so the
    // students of one test need different first names.
    static QString sutunu(const QString& sutun, const QString& adi)
    {
        const QVariant v = deger(QStringLiteral("SELECT ") + sutun +
                                     QStringLiteral(" FROM OgrenciBilgisi WHERE Ogr_Adi = ?"),
                                 {adi});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }

    // Returns the count and not just whether a row exists, so a second row for the same
    // coordinator and workplace would show up as 2.
    static int gorevSatiri(const QString& adi, const QString& soyadi, const QString& isletme)
    {
        return sayi(
            QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = ? AND "
                           "KG_Soyadi = ? AND KG_Isletme_Adi = ?"),
            {adi, soyadi, isletme});
    }
    static void gorevEkle(const QString& adi, const QString& soyadi, const QString& isletme,
                          const QString& maske)
    {
        // Three names and seven copies of the mask make up the ten values the statement binds, in
        // the order of its column list.
        QVariantList d{adi, soyadi, isletme};
        for (int i = 0; i < 7; ++i)
            d << maske;
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, "
                           "KG_Isletme_Adi, KG_Program_Saati1, KG_Program_Saati2, "
                           "KG_Program_Saati3, KG_Program_Saati4, KG_Program_Saati5, "
                           "KG_Program_Saati6, KG_Program_Saati7) VALUES (?,?,?,?,?,?,?,?,?,?)"),
            d);
    }
};

// One round trip of a kind: kayitli is in the database, gosterilen is expected in the grid, yeni
// is entered and saklanan is expected back in the database.
struct TurDurumu {
    const char* tur;
    // Used both to seed the student through ekle and to read the result through sutunu.
    const char* sutun;
    QVariant kayitli;       // stored before
    const char* gosterilen; // column 10, and the new-value cell after listing
    // One of YeniMetin, YeniTarih and YeniSecim; the test expects the other two to be hidden for
    // this kind.
    int yeniSutun;
    const char* yeni;     // typed or chosen
    // Compared with what sutunu returns, so "<null>" stands for an SQL NULL and "" for stored
    // empty text.
    const char* saklanan; // stored after, as text
};

TEST_F(TopluAtamaTesti, HerTurMevcutDegeriGosterirVeYeniDegeriKendiBicimindeSaklar)
{
    // Shown and stored forms often differ. A date stored as 01092024 is shown as 01.09.2024, and
    // 1.9.2024 typed without zeros is stored padded as 01092024. A T.C. number loses its outer
    // blanks while an SGK number keeps them. A day code is shown with its description, but CRS,
    // which has no row in IsletmeGunleri, is shown as empty. Yes and no are stored as 1 and 0 for
    // some kinds and as E and H for "Sigorta Yatırılmayacak". Some kinds appear twice to cover
    // both setting and clearing a value.
    const TurDurumu durumlar[] = {
        {"Sınıf", "Ogr_Sinif", QStringLiteral("11A"), "11A", W::YeniSecim, "12B", "12B"},
        {"İş Güvenliği Eğitimi", "Ogr_Isguvenligi_Egitimi_Var", 1, "İş Güvenliği Eğitimi Var",
         W::YeniSecim, "", "0"},
        {"İş Güvenliği Eğitimi", "Ogr_Isguvenligi_Egitimi_Var", 0, "", W::YeniSecim,
         "İş Güvenliği Eğitimi Var", "1"},
        {"Alan", "Ogr_Bolum_Adi", QStringLiteral(" Bilişim "), "Bilişim", W::YeniSecim, "Makine",
         "Makine"},
        {"Dal", "Ogr_Dali", QStringLiteral("Ağ"), "Ağ", W::YeniSecim, "Torna", "Torna"},
        {"SGK Giriş Tarihi", "Ogr_Sigorta_Giris_Tarihi", QStringLiteral("01092024"), "01.09.2024",
         W::YeniTarih, "15.10.2024", "15102024"},
        {"İşe Giriş Tarihi", "Ogr_calistigi_ise_giris_tarihi", QStringLiteral("01092024"),
         "01.09.2024", W::YeniTarih, "1.9.2024", "01092024"},
        {"İşten Çıkış Tarihi", "Ogr_calistigi_isden_ayrilis_tarihi", QVariant(), "", W::YeniTarih,
         "30.06.2025", "30062025"},
        {"İşten Çıkış Tarihi", "Ogr_calistigi_isden_ayrilis_tarihi", QStringLiteral("30062025"),
         "30.06.2025", W::YeniTarih, "", "<null>"},
        {"T.C. Kimlik No", "Ogr_Mernis", QStringLiteral("11111111111"), "11111111111", W::YeniMetin,
         " 22222222222 ", "22222222222"},
        {"SGK No", "Ogr_SSK_No", QStringLiteral("12"), "12", W::YeniMetin, " 345 ", " 345 "},
        {"İşletme Günleri", "Ogr_IsletmeGunKodu", QStringLiteral("PZT"), "PZT       -Pazartesi",
         W::YeniSecim, "SAL       -Salı", "SAL"},
        {"İşletme Günleri", "Ogr_IsletmeGunKodu", QStringLiteral("CRS"), "", W::YeniSecim,
         "PZT       -Pazartesi", "PZT"},
        {"Bakılmakla Yükümlü", "check_ktr", QStringLiteral("1"), "Evet", W::YeniSecim, "Hayır",
         "0"},
        {"Sigorta Yatırılmayacak", "Ogr_SigortaYatmayacak", QStringLiteral("E"), "Evet",
         W::YeniSecim, "Hayır", "H"},
        {"İşe Başlama Durumu", "Ogr_ise_baslama_durumu", QStringLiteral("İ"), "İlk", W::YeniSecim,
         "Tekrar", "T"},
        {"İşe Başlama Durumu", "Ogr_ise_baslama_durumu", QStringLiteral("T"), "Tekrar",
         W::YeniSecim, "", ""},
        {"Özürlü (SGK Açısından)", "Ogr_OzurluKodu", 0, "Hayır", W::YeniSecim, "Evet", "1"},
        {"Öğrenci Cep Telefonu", "Ogr_CepTel", QStringLiteral("0532"), "0532", W::YeniMetin,
         "0555 1", "0555 1"},
        {"Veli Cep Telefonu", "Ogr_Veli_CepTelefon", QVariant(), "", W::YeniMetin, "0555 2",
         "0555 2"},
        {"Anne Cep Telefonu", "Ogr_Anne_Cep_Telefon", QVariant(), "", W::YeniMetin, "0555 3",
         "0555 3"},
        {"Baba Cep Telefonu", "Ogr_Baba_Cep_Telefon", QVariant(), "", W::YeniMetin, "0555 4",
         "0555 4"},
        {"Cinsiyet", "Ogr_Cinsiyeti", QStringLiteral("E"), "Erkek", W::YeniSecim, "Kız", "K"},
    };
    for (const TurDurumu& d : durumlar) {
        SCOPED_TRACE(std::string(d.tur) + " <- " + d.yeni);
        // Every case starts with an empty table, so its single student is in grid row 1 and sutunu
        // cannot pick up the Ali of an earlier case.
        ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        ekle(QStringLiteral("        42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
             {{QString::fromLatin1(d.sutun), d.kayitli}});
        const auto w = ac(QString::fromUtf8(d.tur));
        ASSERT_EQ(w->SPR_OGRENCI()->maxRows(), 1);
        EXPECT_EQ(w->SPR_OGRENCI()->text(1, W::Numara), QStringLiteral("42"));
        EXPECT_EQ(w->SPR_OGRENCI()->text(1, W::Mevcut), QString::fromUtf8(d.gosterilen));
        // The new-value cell starts out with the current value, not empty. An emptied cell is
        // therefore a deliberate change, as in the case that turns the leaving date 30062025 into
        // NULL.
        EXPECT_EQ(w->SPR_OGRENCI()->text(1, d.yeniSutun), QString::fromUtf8(d.gosterilen));
        // Exactly one of the three new-value columns may be visible, the one that suits the kind.
        for (int k : {W::YeniMetin, W::YeniTarih, W::YeniSecim})
            EXPECT_EQ(w->SPR_OGRENCI()->isColHidden(k), k != d.yeniSutun);
        // Drops earlier messages so that the count after the save covers the save alone; a second
        // message there would mean that a row was reported.
        m_diyalog.clear();
        ata(*w, 1, d.yeniSutun, QString::fromUtf8(d.yeni));
        EXPECT_EQ(sutunu(QString::fromLatin1(d.sutun), QStringLiteral("Ali")),
                  QString::fromUtf8(d.saklanan));
        EXPECT_EQ(mesajlar().size(), 1) << mesajlar().join(u'|').toStdString(); // only the question
    }
}

TEST_F(TopluAtamaTesti, SecimTuruSecenekleriDoldururVeAktarYalnizIsaretlilereYazar)
{
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    ekle(QStringLiteral("2"), QStringLiteral("Veli"), QStringLiteral("Can"));
    const auto w = ac(QStringLiteral("Koordinatör Öğretmen"));
    auto* secim = kontrol<QComboBox>(*w, "BILGI_COMBO");
    EXPECT_FALSE(secim->isHidden());
    // The blank entry plus the two coordinators stored by SetUp. The blank one lets a clerk take
    // the coordinator away.
    ASSERT_EQ(secim->count(), 3);
    EXPECT_EQ(secim->itemText(0), QString());
    EXPECT_EQ(secim->itemText(2), QStringLiteral("Zeynep Ak"));
    EXPECT_EQ(kontrol<QComboBox>(*w, "CMB_BILGI_FIELD")->currentText(),
              QStringLiteral("ogr_koordinator_ogretmen"));
    EXPECT_EQ(kontrol<QComboBox>(*w, "CMB_BILGI_TIPI")->currentText(), QStringLiteral("C"));

    secim->setCurrentText(QStringLiteral("Zeynep Ak"));
    // Rows are looked up and not assumed, as the listing need not follow the order in which the
    // students were stored.
    const int veli = satir(*w, QStringLiteral("2"), QStringLiteral("Veli"));
    const int ali = satir(*w, QStringLiteral("1"), QStringLiteral("Ali"));
    // Only Veli is checked; Ali serves as the control, and both his cell and his record must still
    // say Ahmet Kara at the end.
    w->SPR_OGRENCI()->setText(veli, W::Isaret, QStringLiteral("1"));
    kontrol<QPushButton>(*w, "CMD_AKTAR")->click();
    EXPECT_EQ(w->SPR_OGRENCI()->text(veli, W::YeniSecim), QStringLiteral("Zeynep Ak"));
    EXPECT_EQ(w->SPR_OGRENCI()->text(ali, W::YeniSecim), QStringLiteral("Ahmet Kara"));
    kaydet(*w);
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Veli")),
              QStringLiteral("Zeynep Ak"));
    // One choice fills three columns: the full name "Zeynep Ak" in Ogr_Koordinator_Ogretmen, and
    // its parts "Zeynep" and "Ak" in the two columns read here and below. They have to change
    // together or the record would name two different teachers.
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_Ogretmen_Adi"), QStringLiteral("Veli")),
              QStringLiteral("Zeynep"));
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_Ogretmen_Soyadi"), QStringLiteral("Veli")),
              QStringLiteral("Ak"));
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ali")),
              QStringLiteral("Ahmet Kara"));

    // A text kind: the box is locked with its hint, the list is emptied and the copy does nothing.
    kontrol<QComboBox>(*w, "CMB_BILGI_TURU")->setCurrentText(QStringLiteral("SGK No"));
    EXPECT_EQ(w->SPR_OGRENCI()->maxRows(), 0);
    auto* metin = kontrol<QLineEdit>(*w, "BILGI_TEXT");
    EXPECT_TRUE(metin->isReadOnly());
    EXPECT_EQ(metin->text(),
              QStringLiteral("Bilgileri Öğrenci Üzerinde ki Yeni Değer Alanına Giriniz."));
}

TEST_F(TopluAtamaTesti, OlcutlerKirpilmisAdlaEslesirVeSiniflaIsletmeBirlikteDaraltir)
{
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    ekle(QStringLiteral("2"), QStringLiteral("Veli"), QStringLiteral("Can"),
         {{QStringLiteral("Ogr_Sinif"), QStringLiteral("12B")}});
    // Ece differs from the criteria in two ways. The blanks around " Beta Ltd " must not keep her
    // from matching the workplace, while the double blank inside "Ahmet  Kara" must keep her from
    // matching the teacher.
    ekle(QStringLiteral("3"), QStringLiteral("Ece"), QStringLiteral("Su"),
         {{QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral(" Beta Ltd ")},
          {QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ahmet  Kara")}});
    // The apostrophe would end an SQL text literal if the name were pasted into a statement, so
    // this student also shows that such a name is stored and listed whole.
    ekle(QStringLiteral("4"), QStringLiteral("O'Neil"), QStringLiteral("Tan"),
         {{QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Ltd")}});
    const auto w = ac(QStringLiteral("Sınıf"));
    ASSERT_EQ(w->SPR_OGRENCI()->maxRows(), 4); // no criterion: every student, by workplace
    EXPECT_EQ(w->SPR_OGRENCI()->text(4, W::Isletme), QStringLiteral("Beta Ltd"));

    // In the three criteria grids column 1 is the check mark and column 2 the name. Nothing is
    // unchecked later, so the criteria of this test add up from one listing to the next.
    const auto isaretle = [&](grid::SpreadGrid* g, const QString& ad) {
        for (int s = 1; s <= g->maxRows(); ++s)
            if (g->text(s, 2) == ad)
                g->setText(s, 1, QStringLiteral("1"));
    };
    // Leaves Ece and O'Neil, the two students at Beta Ltd, one of them stored with outer blanks.
    isaretle(w->SPR_ISLETME(), QStringLiteral("Beta Ltd"));
    w->Cmd_Goster_Click();
    EXPECT_EQ(w->SPR_OGRENCI()->maxRows(), 2);
    isaretle(w->SPR_OGRETMEN(), QStringLiteral("Ahmet Kara"));
    w->Cmd_Goster_Click();
    ASSERT_EQ(w->SPR_OGRENCI()->maxRows(), 1); // two blanks inside the name do not match
    EXPECT_EQ(w->SPR_OGRENCI()->text(1, W::AdSoyad), QStringLiteral("O'Neil Tan"));

    // Both workplaces are now checked, and a student has to match just one of them; across the
    // grids every criterion has to hold. Veli is at Alfa Yapı, has Ahmet Kara and is in 12B, so he
    // alone remains.
    isaretle(w->SPR_ISLETME(), QStringLiteral("Alfa Yapı"));
    isaretle(w->SPR_SINIF(), QStringLiteral("12B"));
    w->Cmd_Goster_Click();
    ASSERT_EQ(w->SPR_OGRENCI()->maxRows(), 1);
    EXPECT_EQ(w->SPR_OGRENCI()->text(1, W::AdSoyad), QStringLiteral("Veli Can"));
}

TEST_F(TopluAtamaTesti, OkulSgkTarihleriYalnizAyarAcikkenSunulur)
{
    // The setting is changed before each window is built, since the list of kinds is examined
    // straight after construction. Ending on true leaves it switched on for the "SGK Bitiş Tarihi"
    // part below, which needs that kind to be offered.
    for (const bool acik : {false, true}) {
        kurumAyarlari().gSgkIsletmeOkul = acik ? 1 : 0;
        W w;
        auto* tur = kontrol<QComboBox>(w, "CMB_BILGI_TURU");
        // findText gives -1 for a missing entry, so a result above 0 means that the kind is
        // offered somewhere after the first entry.
        EXPECT_EQ(tur->findText(QStringLiteral("SGK Başlama Tarihi")) > 0, acik);
        EXPECT_EQ(tur->findText(QStringLiteral("SGK Bitiş Tarihi")) > 0, acik);
        EXPECT_EQ(tur->currentIndex(), 0);
    }
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
         {{QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI"), QStringLiteral("30062025")}});
    const auto w = ac(QStringLiteral("SGK Bitiş Tarihi"));
    EXPECT_EQ(w->SPR_OGRENCI()->text(1, W::Mevcut), QStringLiteral("30.06.2025"));
    ata(*w, 1, W::YeniTarih, QStringLiteral("1.7.2025"));
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI"), QStringLiteral("Ali")),
              QStringLiteral("01072025"));
    // The setting lives outside this fixture object, so it is put back and not left on for
    // whatever runs next.
    kurumAyarlari().gSgkIsletmeOkul = 0;
}

// Two students numbered 42, one 0042: each row reaches its own student; rows that cannot be
// written are named and leave the student as he was, the others are written.
TEST_F(TopluAtamaTesti, OgrenciKayitliNumaraMetniIleBulunurHataliSatirlarBildirilir)
{
    // The stored number texts are the point of these four students: Ali and Ayşe share "
    // 42" and differ by name, while Can's "      0042" has the same numeric value but is another
    // text. A lookup by the number as shown would mix all three up.
    ekle(QStringLiteral("        42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
         {{QStringLiteral("Ogr_Mernis"), QStringLiteral("11111111111")}});
    ekle(QStringLiteral("        42"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
         {{QStringLiteral("Ogr_Mernis"), QStringLiteral("22222222222")}});
    ekle(QStringLiteral("      0042"), QStringLiteral("Can"), QStringLiteral("Demir"),
         {{QStringLiteral("Ogr_Mernis"), QStringLiteral("33333333333")}});
    ekle(QStringLiteral("7"), QStringLiteral("Deniz"), QStringLiteral("Ak"));

    {
        const auto w = ac(QStringLiteral("İşe Giriş Tarihi"));
        auto* g = w->SPR_OGRENCI();
        const int can = satir(*w, QStringLiteral("      0042"), QStringLiteral("Can"));
        const int ayse = satir(*w, QStringLiteral("        42"), QStringLiteral("Ayşe"));
        const int ali = satir(*w, QStringLiteral("        42"), QStringLiteral("Ali"));
        const int deniz = satir(*w, QStringLiteral("7"), QStringLiteral("Deniz"));
        EXPECT_EQ(g->text(can, W::Numara), QStringLiteral("42")); // shown as a number
        for (int s : {can, ayse, ali, deniz})
            g->setText(s, W::Isaret, QStringLiteral("1"));
        // Each row is judged by itself within one save: Can and Ayşe have valid dates and are
        // written, Ali's is refused, and Deniz's is valid but his record can no longer be found.
        g->setText(can, W::YeniTarih, QStringLiteral("1.9.2024"));
        g->setText(ayse, W::YeniTarih, QStringLiteral("05.10.2024"));
        // The text has the form of a date, but February 2024 ended on the 29th, so the day itself
        // has to be checked and not only the pattern.
        g->setText(ali, W::YeniTarih, QStringLiteral("31.02.2024"));
        g->setText(deniz, W::YeniTarih, QStringLiteral("01.09.2024"));
        // Deniz's record was renamed since the listing.
        ogrenciDb().execute(QStringLiteral(
            "UPDATE OgrenciBilgisi SET Ogr_Adi = 'Deniz Nur' WHERE Ogr_Adi = 'Deniz'"));
        kaydet(*w);
        EXPECT_EQ(sutunu(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("Can")),
                  QStringLiteral("01092024"));
        EXPECT_EQ(sutunu(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("Ayşe")),
                  QStringLiteral("05102024"));
        EXPECT_EQ(sutunu(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("Ali")),
                  QStringLiteral("<null>"));
        // Number 7 still exists, but under another first name. The number alone must not be enough
        // to write to the record.
        EXPECT_EQ(
            sutunu(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("Deniz Nur")),
            QStringLiteral("<null>"));
        const QString uyari = m_diyalog.lastMessage().message.text;
        // The report uses the name as listed, which is the one the clerk sees in the grid, not the
        // new "Deniz Nur".
        EXPECT_TRUE(uyari.contains(QStringLiteral("7 Deniz Ak"))) << uyari.toStdString();
        EXPECT_TRUE(uyari.contains(
            QStringLiteral("42 Ali Yılmaz: İşe Giriş Tarihi geçersiz: \"31.02.2024\"")))
            << uyari.toStdString();
        EXPECT_FALSE(uyari.contains(QStringLiteral("Ayşe")));
    }
    {
        // The record window's TC rule: eleven digits, held by no other student.
        const auto w = ac(QStringLiteral("T.C. Kimlik No"));
        auto* g = w->SPR_OGRENCI();
        const int ali = satir(*w, QStringLiteral("        42"), QStringLiteral("Ali"));
        const int ayse = satir(*w, QStringLiteral("        42"), QStringLiteral("Ayşe"));
        const int can = satir(*w, QStringLiteral("      0042"), QStringLiteral("Can"));
        for (int s : {ali, ayse, can})
            g->setText(s, W::Isaret, QStringLiteral("1"));
        // Three different faults, one for each row: this one is a digit short.
        g->setText(ali, W::YeniMetin, QStringLiteral("1234567890"));
        // Eleven digits, but they belong to Can. His own row is refused in the same save, so the
        // number stays his throughout.
        g->setText(ayse, W::YeniMetin, QStringLiteral("33333333333"));
        // Eleven characters long, so the length alone would pass; the final letter is what makes
        // it invalid.
        g->setText(can, W::YeniMetin, QStringLiteral("4444444444a"));
        kaydet(*w);
        EXPECT_EQ(sutunu(QStringLiteral("Ogr_Mernis"), QStringLiteral("Ali")),
                  QStringLiteral("11111111111"));
        EXPECT_EQ(sutunu(QStringLiteral("Ogr_Mernis"), QStringLiteral("Ayşe")),
                  QStringLiteral("22222222222"));
        EXPECT_EQ(sutunu(QStringLiteral("Ogr_Mernis"), QStringLiteral("Can")),
                  QStringLiteral("33333333333"));
        const QString uyari = m_diyalog.lastMessage().message.text;
        EXPECT_TRUE(uyari.contains(QStringLiteral("11 haneli"))) << uyari.toStdString();
        // The holder is named with his number text 0042 and not with the 42 shown in the grid,
        // which tells him apart from the two students stored as 42.
        EXPECT_TRUE(uyari.contains(QStringLiteral("0042 numaralı Can Demir")))
            << uyari.toStdString();
        EXPECT_TRUE(uyari.contains(QStringLiteral("rakamlardan"))) << uyari.toStdString();
    }
}

TEST_F(TopluAtamaTesti, TasinanOgrenciGorevSatiriniYalnizSonOgrenciyleGoturur)
{
    // Some hours are marked so that a row that was kept can be told from a newly created one,
    // which has only zeros.
    const QString maske = QStringLiteral("000111000000000");
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    ekle(QStringLiteral("2"), QStringLiteral("Veli"), QStringLiteral("Can"));
    // One duty row serves the pair of coordinator and workplace, however many students share it;
    // here it stands for both Ali and Veli.
    gorevEkle(QStringLiteral("Ahmet"), QStringLiteral("Kara"), QStringLiteral("Alfa Yapı"), maske);

    {
        const auto w = ac(QStringLiteral("İşletme"));
        ata(*w, satir(*w, QStringLiteral("1"), QStringLiteral("Ali")), W::YeniSecim,
            QStringLiteral("Beta Ltd"));
    }
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Ali")),
              QStringLiteral("Beta Ltd"));
    // Veli keeps the pair: its row and its hours stay.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE "
                                  "KG_Isletme_Adi = 'Alfa Yapı' "
                                  "AND KG_Program_Saati3 = ? AND KG_Program_Saati7 = ?"),
                   {maske, maske}),
              1);
    // The new pair gets seven unmarked weeks.
    EXPECT_EQ(
        sayi(
            QStringLiteral(
                "SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Ahmet' AND "
                "KG_Soyadi = 'Kara' AND KG_Isletme_Adi = 'Beta Ltd' AND KG_Program_Saati1 = ?1 AND "
                "KG_Program_Saati2 = ?1 AND KG_Program_Saati3 = ?1 AND KG_Program_Saati4 = ?1 AND "
                "KG_Program_Saati5 = ?1 AND KG_Program_Saati6 = ?1 AND KG_Program_Saati7 = ?1"),
            {QStringLiteral("000000000000000")}),
        1);

    // The last student of the pair leaves: its row goes; the new pair has its row already.
    {
        const auto w = ac(QStringLiteral("İşletme"));
        // Veli was the last student linking Ahmet Kara to Alfa Yapı, so that row must go. Ali's
        // move already created the row for Beta Ltd, and the count of 1 below shows that no second
        // one is added.
        ata(*w, satir(*w, QStringLiteral("2"), QStringLiteral("Veli")), W::YeniSecim,
            QStringLiteral("Beta Ltd"));
    }
    EXPECT_EQ(
        gorevSatiri(QStringLiteral("Ahmet"), QStringLiteral("Kara"), QStringLiteral("Alfa Yapı")),
        0);
    EXPECT_EQ(
        gorevSatiri(QStringLiteral("Ahmet"), QStringLiteral("Kara"), QStringLiteral("Beta Ltd")),
        1);

    // An unchanged workplace leaves the duty rows alone.
    const QStringList once = dokum();
    const auto w = ac(QStringLiteral("İşletme"));
    ata(*w, satir(*w, QStringLiteral("1"), QStringLiteral("Ali")), W::YeniSecim,
        QStringLiteral("Beta Ltd"));
    // Ali is checked and saved with the workplace he already has. Comparing whole dumps also
    // catches a duty row that was removed and created again with different contents.
    EXPECT_EQ(dokum(), once);
}

TEST_F(TopluAtamaTesti, YeniKoordinatorEskiCiftiBirakirYeniCifteSatirAcar)
{
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    gorevEkle(QStringLiteral("Ahmet"), QStringLiteral("Kara"), QStringLiteral("Alfa Yapı"),
              QStringLiteral("000000000000000"));
    const auto w = ac(QStringLiteral("Koordinatör Öğretmen"));
    // Ali is the only student, so he is in row 1, and his change both empties the old pair and
    // opens the new one.
    ata(*w, 1, W::YeniSecim, QStringLiteral("Zeynep Ak"));
    EXPECT_EQ(
        gorevSatiri(QStringLiteral("Ahmet"), QStringLiteral("Kara"), QStringLiteral("Alfa Yapı")),
        0);
    EXPECT_EQ(
        gorevSatiri(QStringLiteral("Zeynep"), QStringLiteral("Ak"), QStringLiteral("Alfa Yapı")),
        1);
}

// The record window's save and the bulk assignment give a student's new pair of coordinator
// and workplace the same duty row, also when the teacher or the workplace is empty.
TEST_F(TopluAtamaTesti, KayitPenceresiVeTopluAtamaAyniGorevSatiriniBirakir)
{
    const struct {
        const char* ad;
        bool ogretmenli;  // the student starts with Ahmet Kara as coordinator
        const char* tur;  // the bulk kind, and what the record window changes
        const char* yeni; // the new workplace or coordinator, as chosen
        // The duty rows expected afterwards, in rowid order and without the hours, which are
        // appended further down.
        QStringList beklenen;
    } durumlar[] = {
        {"işletme değişir", true, "İşletme", "Beta Ltd", {QStringLiteral("Ahmet|Kara|Beta Ltd")}},
        {"öğretmensiz öğrenci işletme değiştirir",
         false,
         "İşletme",
         "Beta Ltd",
         {QStringLiteral("||Beta Ltd")}},
        {"işletme boşaltılır", true, "İşletme", "", {QStringLiteral("Ahmet|Kara|")}},
        {"öğretmen değişir",
         true,
         "Koordinatör Öğretmen",
         "Zeynep Ak",
         {QStringLiteral("Zeynep|Ak|Alfa Yapı")}},
        {"öğretmen boşaltılır", true, "Koordinatör Öğretmen", "", {QStringLiteral("||Alfa Yapı")}},
    };
    // Joins each duty row into one text such as "Ahmet|Kara|Beta Ltd|" followed by the masks of
    // days 1 and 7. In SQL, joining with NULL gives NULL, so a missing teacher or workplace must
    // be stored as empty text for "||Beta Ltd" to come out.
    const auto gorevler = [] {
        QStringList l;
        for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
                 "SELECT KG_Adi || '|' || KG_Soyadi || '|' || KG_Isletme_Adi || '|' || "
                 "KG_Program_Saati1 || "
                 "KG_Program_Saati7 FROM Koord_GorevGiris_Cizelgesi ORDER BY rowid")))
            l << r.value(0).toString();
        return l;
    };
    const QString bos = u'|' + QString(30, u'0'); // days 1 and 7, no hour marked
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // qstrcmp compares the characters; == on two const char pointers would compare addresses.
        const bool isletmeTuru = qstrcmp(d.tur, "İşletme") == 0;
        const QString yeni = QString::fromUtf8(d.yeni);
        // Both ways of saving must start from the same state, so each run clears students and duty
        // rows and stores Ali again. No duty row is seeded, which means that any row found later
        // was created by the save under test.
        const auto bastan = [&] {
            ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
            ogrenciDb().execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi"));
            QVariantMap ek{
                {QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
                {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("01092024")},
                {QStringLiteral("Ogr_Ogretmen_Adi"),
                 d.ogretmenli ? QStringLiteral("Ahmet") : QString()},
                {QStringLiteral("Ogr_Ogretmen_Soyadi"),
                 d.ogretmenli ? QStringLiteral("Kara") : QString()},
                {QStringLiteral("Ogr_Koordinator_Ogretmen"),
                 d.ogretmenli ? QStringLiteral("Ahmet Kara") : QString()}};
            ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), ek);
        };

        bastan();
        {
            ogrenci_bilgi_kayit w;
            yukle(w, QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
            if (isletmeTuru) {
                kontrol<QComboBox>(w, "Combo3")->setCurrentText(yeni);
                // setCurrentText does not emit the signal QComboBox sends for a user's choice, so
                // the step that follows choosing a workplace is called here directly.
                w.IsletmeSecildi(true);
                if (yeni.isEmpty())
                    m_diyalog.queueAnswer(ui::Answer::Yes); // "İşyeri Adı alanı boş" may stay empty
            } else {
                kontrol<QComboBox>(w, "CMB_KOORDINATOR_OGRETMEN")->setCurrentText(yeni);
            }
            kontrol<QPushButton>(w, "Command1_9")->click();
        }
        // Ends the whole test if the record was not saved, since there would be no result to
        // compare the bulk assignment with.
        ASSERT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Kayıt Başarılı"));
        // Has to be read before the next bastan, which empties the table.
        const QStringList kayitPenceresi = gorevler();

        bastan();
        {
            const auto w = ac(QString::fromUtf8(d.tur));
            ata(*w, satir(*w, QStringLiteral("1"), QStringLiteral("Ali")), W::YeniSecim, yeni);
        }
        EXPECT_EQ(gorevler(), kayitPenceresi);
        QStringList beklenen;
        for (const QString& b : d.beklenen)
            beklenen << b + bos;
        // The comparison above only shows that the two windows agree. This one holds the result to
        // fixed rows, so the same mistake in both would not pass.
        EXPECT_EQ(kayitPenceresi, beklenen);
    }
}

TEST_F(TopluAtamaTesti, SurekliDevamsizYalnizAktarIsaretliykenVeOnaylaninca)
{
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
         {{QStringLiteral("Ogr_SurekliDevamsiz"), 0}});
    const auto w = ac(QStringLiteral("Sınıf"));
    auto* surekli = kontrol<QCheckBox>(*w, "chk_surekli_devamsiz");
    m_diyalog.queueAnswer(ui::Answer::No);
    surekli->setChecked(true);
    EXPECT_FALSE(surekli->isChecked()); // No puts it back without asking again
    // Putting the box back is itself a change of state, which could raise the question a second
    // time; a single message shows that it does not.
    EXPECT_EQ(mesajlar().size(), 1);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    surekli->setChecked(true);
    EXPECT_TRUE(surekli->isChecked());

    // The box for continuous absence is checked, but the one that passes it on is not, so this
    // save stores the class and leaves the absence at 0.
    ata(*w, 1, W::YeniSecim, QStringLiteral("11A"));
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_SurekliDevamsiz"), QStringLiteral("Ali")),
              QStringLiteral("0"));
    kontrol<QCheckBox>(*w, "chk_devamsizlik_aktar")->setChecked(true);
    // No row is checked again here: the save relies on the mark that ata set on row 1 and that is
    // still there.
    kaydet(*w);
    EXPECT_EQ(sutunu(QStringLiteral("Ogr_SurekliDevamsiz"), QStringLiteral("Ali")),
              QStringLiteral("1"));
}

TEST_F(TopluAtamaTesti, YazmaHakkiYoksaVeyaSoruyaHayirDenirseHicbirSeyYazilmaz)
{
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    const QStringList once = dokum();
    const auto w = ac(QStringLiteral("Sınıf"));
    w->SPR_OGRENCI()->setText(1, W::Isaret, QStringLiteral("1"));
    w->SPR_OGRENCI()->setText(1, W::YeniSecim, QStringLiteral("12B"));
    // Queued by hand because kaydet would answer Yes.
    m_diyalog.queueAnswer(ui::Answer::No);
    kontrol<QPushButton>(*w, "CMD_KAYIT")->click();
    EXPECT_EQ(dokum(), once);
    // The right is withdrawn while the window is open and the row is still checked with 12B, so
    // the save itself has to look at the right, and there is a change it would otherwise write.
    oturum().gYazmaHakki = false;
    kontrol<QPushButton>(*w, "CMD_KAYIT")->click();
    EXPECT_EQ(dokum(), once);
    EXPECT_EQ(
        m_diyalog.lastMessage().message.text,
        QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
}

TEST_F(TopluAtamaTesti, IsletmePenceresindenOgrenciAtamaIsletmeTuruVeIsletmeSeciliAcar)
{
    ekle(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    ekle(QStringLiteral("2"), QStringLiteral("Veli"), QStringLiteral("Can"),
         {{QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Ltd")}});
    // Registers the student windows before the workplace window is built, so that its button has a
    // window to open; the registration is cleared again at the end.
    OgrenciPencereleriniKaydet();
    Frm_Isletme_Kayit isletme;
    auto* dugme = kontrol<QPushButton>(isletme, "CMD_OGRENCI_ATAMA");
    ASSERT_TRUE(dugme->isEnabled());
    QString tur, secili;
    // Stays at -1 if the window never appeared, which differs from a window with an empty list.
    int satirlar = -1;
    QTimer bekci;
    // The click further down does not return while the assignment window is open as a modal
    // dialog, so its contents have to be read from a timer that fires inside the dialog's event
    // loop.
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        // The cast gives null while no window of this type is the active modal one, so earlier
        // ticks do nothing and the timer simply tries again.
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            tur = kontrol<QComboBox>(*w, "CMB_BILGI_TURU")->currentText();
            secili = kontrol<QComboBox>(*w, "BILGI_COMBO")->currentText();
            satirlar = w->SPR_OGRENCI()->maxRows();
            // Closes the dialog so that the click can return; without it the test would hang.
            w->reject();
        }
    });
    bekci.start(20);
    dugme->click();
    EXPECT_EQ(tur, QStringLiteral("İşletme"));
    // Without this check two empty texts would satisfy the comparison that follows.
    EXPECT_FALSE(secili.isEmpty());
    EXPECT_EQ(secili, kontrol<QLineEdit>(isletme, "TXT_ISLETME_ADI")->text().trimmed());
    // Ali is at Alfa Yapı and Veli at Beta Ltd, so the preset workplace is only the value to
    // assign and does not narrow the list.
    EXPECT_EQ(satirlar, 2); // every student listed
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")).toInt(),
              2); // reopened
    PencereKayitlariniTemizle();
}

} // namespace
} // namespace nuvri::test::ogrenci
