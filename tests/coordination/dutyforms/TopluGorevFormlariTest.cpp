// The bulk duty-forms run: the order of the pages (teacher by teacher, forms 1 to 7), which
// workplaces each teacher's forms use, the layouts of the page options, the per-teacher PDFs and
// mail rows, the cleaning of the teachers' names and the month change.
#include "coordination/dutyforms/TopluGorevFormlari.h"
#include "coordination/dutyforms/Frm_TopluGorevFormlari.h"
#include "coordination/dutyforms/HaftalikGorevFormu.h"
#include "coordination/dutyforms/OgrenciTakipFormu.h"
#include "tests/core/report/OnizlemeYakalama.h"

#include "core/report/BosListe.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/teachers/OgretmenFoto.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/IsletmeAdiYazimlari.h"
#include <QMap>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

const QString kGunluk = QStringLiteral("Act_Rehberlik_Gunluk");
const QString kAylikRehberlik = QStringLiteral("Act_AylikRehberlikFormu");
const QString kForm12 = QStringLiteral("AR_form_12");
const QString kForm10 = QStringLiteral("Act_DevamsizlikBildirimi");
const QString kTakip = QStringLiteral("AR_OgretmenIsletmeOgrenciTakipFormu");
const QString kHaftalik = QStringLiteral("Act_GorevFormu");
const QString kCirakA4 = QStringLiteral("Act_KoordinatorOgretmenGorevFormu_A4");

class TopluGorevTesti : public RehberlikTesti {
protected:
    void SetUp() override
    {
        RehberlikTesti::SetUp();
        m_eski = {oturum().gIslemAySirasi, oturum().gIslemYili, oturum().gIslemAyi};
        takvim();
        model(GorevModeli::Haftalik);
        GorevFormuAySec(3);  // November 2024
        gunKodu(QStringLiteral("G1"), QStringLiteral("1111100"));
        koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
        koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Bilişim"), QStringLiteral("can@okul"));
        koordinator(QStringLiteral("Deniz"), QStringLiteral("Ay"));
        isletme(QStringLiteral("Alfa"), QString(), QString(), QStringLiteral("Sanayi Cad. 5"));
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2, 1, QStringLiteral("G1"));
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Zeta"), 1, 3, QStringLiteral("G1"));
        ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Beta"), 1, 5, QStringLiteral("G1"));
        // Deniz's student names him in the teacher fields but not as coordinator.
        ogrenciler(QStringLiteral("Deniz"), QStringLiteral("Ay"), QStringLiteral("Gama"), 1, 7);
        db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = '' WHERE Ogr_Numarasi = '0007'"));
        db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_calistigi_ise_giris_tarihi = '02092024'"));
        haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1, 2})});
        haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Zeta"), {{}, maske({3})});
        haftalik(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Beta"), {{}, {}, maske({4})});
        haftalik(QStringLiteral("Deniz"), QStringLiteral("Ay"), QStringLiteral("Gama"), {maske({5})});
    }
    void TearDown() override
    {
        oturum().gIslemAySirasi = m_eski[0];
        oturum().gIslemYili = m_eski[1];
        oturum().gIslemAyi = m_eski[2];
        RehberlikTesti::TearDown();
    }

    // A run over the teachers named, every form ticked, the weekly form in the first week of
    // November 2024.
    static TopluGorevListesi calisma(const QStringList& ogretmenler)
    {
        TopluGorevListesi l(db());
        l.Yukle(QDate(2024, 11, 6));
        for (GorevFormuOgretmeni& o : l.gorev.ogretmenler)
            o.isaretli = ogretmenler.contains(o.adi);
        for (TopluForm& f : l.formlar)
            f.isaretli = true;
        l.secenekler.barkod = true;
        return l;
    }
    static int satir(const TopluGorevListesi& l, const QString& ad)
    {
        for (size_t i = 0; i < l.gorev.ogretmenler.size(); ++i)
            if (l.gorev.ogretmenler[i].adi == ad)
                return static_cast<int>(i) + 1;
        return 0;
    }
    // The layouts of the pages, runs of one layout written once.
    static std::string duzenler(const report::Document& d)
    {
        QStringList s;
        for (const report::Page& p : d.pages())
            if (s.isEmpty() || s.last() != p.reportName)
                s << p.reportName;
        return s.join(u' ').toStdString();
    }
    static std::string liste(const QStringList& s) { return s.join(u' ').toStdString(); }
    static int sayfaSayisi(const report::Document& d, const QString& duzen)
    {
        int n = 0;
        for (const report::Page& p : d.pages())
            n += p.reportName == duzen;
        return n;
    }
    static int haftaSayisi()
    {
        return static_cast<int>(
            TakipHaftalari(2024, 11, donemAyTablosu().gTakvimGun[static_cast<size_t>(oturum().gIslemAySirasi)]).size());
    }

    std::array<int, 3> m_eski{};
};

TEST_F(TopluGorevTesti, ListRunGoesTeacherByTeacherFormsOneToSeven)
{
    TopluGorevListesi l = calisma({QStringLiteral("Ali"), QStringLiteral("Can"), QStringLiteral("Deniz")});
    QStringList ilerleme;
    const report::Document d = l.ListeAl([&](const QString& o, const QString& f) {
        ilerleme << o + QStringLiteral(" / ") + f;
        return true;
    });
    const QStringList hepsi{kGunluk, kAylikRehberlik, kForm12, kForm10, kTakip, kHaftalik, kCirakA4};
    // Ali and Can in grid order, every form. Deniz's workplace row comes from the teacher fields:
    // the monthly guidance report prints it and the apprentice form finds his student; the other
    // forms go by the coordinator text and give him no page.
    EXPECT_EQ(duzenler(d), liste(hepsi + hepsi + QStringList{kAylikRehberlik, kCirakA4}));
    EXPECT_EQ(d.page(d.pageCount() - 1).find(QStringLiteral("txt_koorOgretmen1"))->text, QStringLiteral("Deniz Ay"));
    EXPECT_TRUE(ilerleme.contains(QStringLiteral("Deniz Ay / Çırak Öğrenciler İçin Öğretmen Görev Formu")));
    EXPECT_TRUE(ilerleme.contains(QStringLiteral("Deniz Ay / Aylık Rehberlik Rapor Formu")));
    // The follow-up form once per week of the month: a page for each of Ali's two workplaces and
    // Can's one.
    EXPECT_EQ(sayfaSayisi(d, kTakip), 3 * haftaSayisi());
    // Several teachers ticked: each one's workplaces reloaded, all ticked (a form 2 page each:
    // Ali's two, Can's and Deniz's one).
    EXPECT_EQ(sayfaSayisi(d, kAylikRehberlik), 4);
    // The first teacher's row is current again, with its workplaces.
    EXPECT_EQ(l.gorev.guncelOgretmen, 1);
    EXPECT_EQ(l.gorev.Secilen_Ogretmen, QStringLiteral("Ali Kaya"));
}

// A run reads once what its teachers' forms share (the tracked forms, the workplace cards, the
// attendance rows, the follow-up lists): its pages and tracked-form rows are those that printing
// the teachers one by one gives, both when the run gives the codes and when it finds them.
TEST_F(TopluGorevTesti, RunGivesThePagesAndFormRowsOfTheTeachersPrintedOneByOne)
{
    const QStringList adlar{QStringLiteral("Ali"), QStringLiteral("Can"), QStringLiteral("Deniz")};
    const auto metinler = [](const report::Document& d) {
        QStringList s;
        for (const report::Page& p : d.pages()) {
            s << QStringLiteral("== ") + p.reportName;
            for (const report::PageItem& o : p.items)
                if (!o.text.isEmpty())
                    s << o.controlName + u'=' + o.text;
        }
        return s;
    };
    const auto birerBirer = [&] {
        TopluGorevListesi l = calisma(adlar);
        report::Collector t = AR_BosListe();
        for (const QString& ad : adlar)
            l.OgretmeninFormlari(satir(l, ad), true, t, {});
        return metinler(t.take());
    };
    const auto formlar = [] {
        QStringList s;
        for (const QVariantList& r :
             db().rows(QStringLiteral("SELECT rowid, * FROM EvrakTakibi ORDER BY rowid"))) {
            QStringList alanlar;
            for (const QVariant& v : r)
                alanlar << v.toString();
            s << alanlar.join(u'|');
        }
        return s;
    };

    // The teachers one by one give the codes; the run finds them.
    const QStringList tekTek = birerBirer();
    const QStringList tekTekFormlar = formlar();
    ASSERT_GT(tekTekFormlar.size(), 10);
    EXPECT_EQ(metinler(calisma(adlar).ListeAl()), tekTek);
    EXPECT_EQ(formlar(), tekTekFormlar);

    // The run gives them; the teachers one by one find them.
    db().execute(QStringLiteral("DELETE FROM EvrakTakibi"));
    EXPECT_EQ(metinler(calisma(adlar).ListeAl()), tekTek);
    const QStringList calismaFormlari = formlar();
    EXPECT_EQ(birerBirer(), tekTek);
    EXPECT_EQ(formlar(), calismaFormlari);
    EXPECT_EQ(calismaFormlari.size(), tekTekFormlar.size());
}

TEST_F(TopluGorevTesti, OneTickedTeacherUsesTheWorkplaceTicksOnScreen)
{
    TopluGorevListesi l = calisma({QStringLiteral("Ali")});
    l.OgretmenSec(satir(l, QStringLiteral("Ali")));
    ASSERT_EQ(l.gorev.isletmeler.size(), 2u);
    l.gorev.isletmeler[1].isaretli = false;  // Zeta
    for (size_t f : {2u, 4u, 5u, 6u})
        l.formlar[f].isaretli = false;
    const report::Document tek = l.ListeAl();
    EXPECT_EQ(sayfaSayisi(tek, kAylikRehberlik), 1);
    EXPECT_EQ(tek.findText(QStringLiteral("Zeta")), -1);

    // Row 4 with every workplace unticked gives no page and the run goes on.
    l.gorev.isletmeler[0].isaretli = false;
    l.formlar[3].isaretli = true;
    l.formlar[6].isaretli = true;
    EXPECT_EQ(duzenler(l.ListeAl()), kCirakA4.toStdString());

    // A second ticked teacher: the on-screen ticks no longer count.
    l.gorev.ogretmenler[static_cast<size_t>(satir(l, QStringLiteral("Can")) - 1)].isaretli = true;
    l.gorev.isletmeler[0].isaretli = false;
    EXPECT_EQ(sayfaSayisi(l.ListeAl(), kAylikRehberlik), 3);
}

TEST_F(TopluGorevTesti, PageOptionsChooseTheLayouts)
{
    TopluGorevListesi l = calisma({QStringLiteral("Ali")});
    l.secenekler.listeTipi = TopluListeTipi::A5;
    report::Collector toplayici(QStringLiteral("AR_BosListe"));
    const report::PaperSpec once = toplayici.paper();
    l.OgretmeninFormlari(satir(l, QStringLiteral("Ali")), false, toplayici, {});
    EXPECT_EQ(toplayici.paper().code, once.code);  // set back after forms 2 and 4
    const report::Document d = toplayici.take();
    EXPECT_EQ(duzenler(d), liste({QStringLiteral("Act_Rehberlik_Gunluk_2Tane"),
                                        QStringLiteral("Act_AylikRehberlikFormu_2Tane"), QStringLiteral("AR_form_12_A5"),
                                        QStringLiteral("Act_DevamsizlikBildirimi_A5"), kTakip, kHaftalik,
                                        QStringLiteral("Act_KoordinatorOgretmenGorevFormu_A5")}));
    for (const report::Page& p : d.pages()) {
        const bool a5 = p.reportName == u"Act_AylikRehberlikFormu_2Tane" || p.reportName == u"Act_DevamsizlikBildirimi_A5";
        if (a5)
            EXPECT_EQ(p.paper.code, static_cast<int>(report::PaperCode::A5)) << p.reportName.toStdString();
    }
    // Form 1 prints two forms a page: Ali's visits at Alfa (4 Mondays) and Zeta (4 Tuesdays).
    const report::Page& gunluk = d.page(0);
    EXPECT_EQ(gunluk.paper.code, static_cast<int>(report::PaperCode::A4));
    EXPECT_EQ(sayfaSayisi(d, QStringLiteral("Act_Rehberlik_Gunluk_2Tane")), 4);

    l.secenekler.listeTipi = TopluListeTipi::Sayfada2;
    EXPECT_TRUE(QString::fromStdString(duzenler(l.ListeAl())).endsWith(QStringLiteral(" Act_KoordinatorOgretmenGorevFormu")));
}

TEST_F(TopluGorevTesti, MailRunWritesOnePdfPerTeacherWithAnAddress)
{
    TopluGorevListesi l = calisma({QStringLiteral("Ali"), QStringLiteral("Can"), QStringLiteral("Deniz")});
    const QString deniz = l.gorev.ogretmenler[static_cast<size_t>(satir(l, QStringLiteral("Deniz")) - 1)].pdfYolu;
    const QString ali = l.gorev.ogretmenler[static_cast<size_t>(satir(l, QStringLiteral("Ali")) - 1)].pdfYolu;
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    for (const QString& eski : {deniz, ali}) {
        QFile f(eski);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    EXPECT_TRUE(ali.endsWith(QStringLiteral("/AliKayaGorevFormu.PDF")));
    const GorevFormuPostaSonucu sonuc = l.EPostaGonder();
    EXPECT_TRUE(sonuc.hatalar.isEmpty());
    ASSERT_EQ(sonuc.postalar.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(deniz));  // ticked without an address: old file gone, none new
    for (const TopluEPostaSatiri& p : sonuc.postalar)
        EXPECT_EQ(p.konu, QStringLiteral("Görev Formları"));
    EXPECT_EQ(sonuc.postalar[0].adres, QStringLiteral("ali@okul"));
    const QString metin = pdfText(ali).simplified();
    for (const QString& parca : {QStringLiteral("ÇIRAK ÖĞRENCİLER İÇİN ÖĞRETMEN GÖREV FORMU"), QStringLiteral("Sanayi Cad. 5"),
                                 QStringLiteral("Ali Kaya")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("Can Demir")));

    // No ticked teacher: no row.
    for (GorevFormuOgretmeni& o : l.gorev.ogretmenler)
        o.isaretli = false;
    EXPECT_TRUE(l.EPostaGonder().postalar.isEmpty());
    for (const TopluEPostaSatiri& p : sonuc.postalar)
        QFile::remove(p.dosya);
}

TEST_F(TopluGorevTesti, WorkplaceGridCountsByTheTeachersNameFieldsAndShowsTheCleanedName)
{
    // A workplace stored with a double blank, where Ali has a duty row and one student.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Eta  Ltd"),
             {maske({1})});
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Eta  Ltd"), 1, 9);
    // A student whose coordinator text names Can but whose teacher fields name Ali counts for Ali.
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 10);
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = 'Can Demir' "
                                "WHERE Ogr_Numarasi = '0010'"));
    TopluGorevListesi l = calisma({QStringLiteral("Ali")});
    const auto isletmeler = [&l](const QString& ad) {
        l.OgretmenSec(satir(l, ad));
        QStringList s;
        for (const AylikRehberlikIsletmesi& i : l.gorev.isletmeler)
            s << i.ad + u'=' + i.ogrenciSayisi;
        return s;
    };
    EXPECT_EQ(isletmeler(QStringLiteral("Ali")),
              (QStringList{QStringLiteral("Alfa=3"), QStringLiteral("Eta Ltd=1"),
                           QStringLiteral("Zeta=1")}));
    EXPECT_EQ(l.gorev.isletmeler[1].barkod,
              EvrakBarkodAl(QStringLiteral("02"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                            QStringLiteral("Eta Ltd"), QDate(2024, 11, 1)));
    // Deniz's student names him in the teacher fields only: the bulk run lists Gama for him.
    EXPECT_EQ(isletmeler(QStringLiteral("Deniz")), QStringList{QStringLiteral("Gama=1")});

    // The monthly guidance report's own grid goes by the coordinator text.
    AylikRehberlikListesi rapor(db());
    rapor.OgretmenleriYukle();
    for (size_t i = 0; i < rapor.ogretmenler.size(); ++i)
        if (rapor.ogretmenler[i].adi == u"Deniz")
            rapor.OgretmenSec(static_cast<int>(i) + 1);
    EXPECT_TRUE(rapor.isletmeler.empty());
}

TEST_F(TopluGorevTesti, MonthChangeGivesTheListedWorkplacesTheNewMonthsBarcode)
{
    TopluGorevListesi l = calisma({QStringLiteral("Ali")});
    const QString kasim = l.gorev.isletmeler[0].barkod;
    l.AySec(4, QStringLiteral("2024/Aralık"));
    const QString aralik = EvrakBarkodAl(QStringLiteral("02"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                         QStringLiteral("Alfa"), QDate(2024, 12, 1));
    ASSERT_NE(kasim, aralik);
    EXPECT_EQ(l.gorev.isletmeler[0].barkod, aralik);
    EXPECT_EQ(l.formlar[1].baslangic, QDate(2024, 12, 1));
    EXPECT_EQ(l.formlar[5].baslangic, QDate(2024, 11, 4));  // the weekly form keeps its week
    for (TopluForm& f : l.formlar)
        f.isaretli = false;
    l.formlar[1].isaretli = true;
    const report::Document d = l.ListeAl();
    ASSERT_GE(d.pageCount(), 1);
    EXPECT_EQ(d.page(0).find(QStringLiteral("fldBarkodNo"))->text, aralik);
}

TEST_F(TopluGorevTesti, TeacherNamesAreCleanedOnlyWithTheWriteRightAndAllOrNothing)
{
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Ogretmen_Adi = 'Ali  ', Ogr_Ogretmen_Soyadi = NULL "
                                "WHERE Ogr_Numarasi = '0001'"));
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Ogretmen_Adi = NULL WHERE Ogr_Numarasi = '0002'"));
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Ogretmen_Soyadi = 'Demir\t' WHERE Ogr_Numarasi = '0005'"));
    const QStringList once = dokum();
    const auto adlar = [] {
        return metin(QStringLiteral("SELECT group_concat(Ogr_Numarasi || '=' || coalesce(Ogr_Ogretmen_Adi, '<null>') || '/' "
                                    "|| coalesce(Ogr_Ogretmen_Soyadi, '<null>'), ';') FROM "
                                    "(SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi)"));
    };
    const QString ilk = adlar();
    EXPECT_EQ(Temizle_OgrenciOgretmenAdlari(db(), false), 0);
    EXPECT_EQ(adlar(), ilk);

    // A record that cannot be written: nothing stays written.
    db().execute(QStringLiteral("CREATE TRIGGER engel BEFORE UPDATE ON OgrenciBilgisi WHEN OLD.Ogr_Numarasi = '0005' "
                                "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    EXPECT_THROW(Temizle_OgrenciOgretmenAdlari(db(), true), db::Error);
    EXPECT_EQ(adlar(), ilk);
    db().execute(QStringLiteral("DROP TRIGGER engel"));

    EXPECT_EQ(Temizle_OgrenciOgretmenAdlari(db(), true), 2);
    const QString sonra = adlar();
    EXPECT_TRUE(sonra.contains(QStringLiteral("0001=Ali/;"))) << sonra.toStdString();    // the Null one became empty
    EXPECT_TRUE(sonra.contains(QStringLiteral("0002=<null>/Kaya;"))) << sonra.toStdString();  // a Null alone stays
    EXPECT_TRUE(sonra.contains(QStringLiteral("0005=Can/Demir;"))) << sonra.toStdString();
    EXPECT_EQ(dokum(), once);  // the duty tables are not touched
}

TEST_F(TopluGorevTesti, WindowOpensWithTheMonthAndTheFormRows)
{
    oturum().gYazmaHakki = false;
    Frm_TopluGorevFormlari pencere;
    TopluGorevListesi& l = pencere.liste();
    EXPECT_EQ(l.formlar[0].baslangic, QDate(2024, 11, 1));
    EXPECT_EQ(l.formlar[6].bitis, QDate(2024, 11, 30));
    EXPECT_EQ(l.formlar[5].baslangic, HaftaBasi(QDate::currentDate()));
    EXPECT_EQ(l.gorev.Secilen_Ogretmen, QStringLiteral("Ali Kaya"));
    auto* formlar = pencere.findChild<grid::SpreadGrid*>(QStringLiteral("SPR_FORMLAR"));
    ASSERT_NE(formlar, nullptr);
    EXPECT_EQ(formlar->text(7, 2), QStringLiteral("Çırak Öğrenciler İçin Öğretmen Görev Formu"));
    EXPECT_EQ(formlar->text(1, 3), QStringLiteral("01.11.2024"));
    // Choosing the empty entry chooses the first month.
    pencere.AySecildi(0);
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
    EXPECT_EQ(l.formlar[0].baslangic, QDate(2024, 9, 1));
}

TEST_F(TopluGorevTesti, WindowDisablesItsButtonsWhileItRuns)
{
    Frm_TopluGorevFormlari pencere;
    auto* ogretmenler = pencere.findChild<grid::SpreadGrid*>(QStringLiteral("SPR_OGRETMEN"));
    auto* formlar = pencere.findChild<grid::SpreadGrid*>(QStringLiteral("SPR_FORMLAR"));
    auto* liste = pencere.findChild<QPushButton*>(QStringLiteral("CMD_LISTE"));
    ASSERT_TRUE(ogretmenler && formlar && liste);
    const int ali = satir(pencere.liste(), QStringLiteral("Ali"));
    ogretmenler->setChecked(ali, 1, true);
    formlar->setChecked(7, 1, true);
    const QString pdf = pencere.liste().gorev.ogretmenler[static_cast<size_t>(ali - 1)].pdfYolu;
    QFile::remove(pdf);
    bool goruldu = false;
    bool etkin = true;
    QTimer::singleShot(0, &pencere, [&] {
        goruldu = true;
        etkin = liste->isEnabled();
    });
    // The mail run (the mail window is not registered here, so nothing is shown at the end).
    pencere.GorevFormlariniHazirla(true);
    EXPECT_TRUE(goruldu);
    EXPECT_FALSE(etkin);
    EXPECT_TRUE(liste->isEnabled());
    EXPECT_FALSE(pencere.calisiyor());
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("ÇIRAK ÖĞRENCİLER İÇİN ÖĞRETMEN GÖREV FORMU")));
    QFile::remove(pdf);
}

TEST_F(TopluGorevTesti, WindowsFrameStopsTheRunBetweenTwoTeachersAndSendsNothing)
{
    Frm_TopluGorevFormlari pencere;
    pencere.show();
    auto* ogretmenler = pencere.findChild<grid::SpreadGrid*>(QStringLiteral("SPR_OGRETMEN"));
    auto* formlar = pencere.findChild<grid::SpreadGrid*>(QStringLiteral("SPR_FORMLAR"));
    auto* cerceve = pencere.findChild<QWidget*>(QStringLiteral("FRA_MESAJ"));
    auto* ogretmen = pencere.findChild<QLabel*>(QStringLiteral("TXT_MESAJ_O"));
    auto* iptal = cerceve ? cerceve->findChild<QPushButton*>(QStringLiteral("CMD_IPTAL")) : nullptr;
    ASSERT_TRUE(ogretmenler && formlar && ogretmen && iptal);
    const int ali = satir(pencere.liste(), QStringLiteral("Ali"));
    const int can = satir(pencere.liste(), QStringLiteral("Can"));
    ogretmenler->setChecked(ali, 1, true);
    ogretmenler->setChecked(can, 1, true);
    formlar->setChecked(7, 1, true);
    const QString aliPdf = pencere.liste().gorev.ogretmenler[static_cast<size_t>(ali - 1)].pdfYolu;
    const QString canPdf = pencere.liste().gorev.ogretmenler[static_cast<size_t>(can - 1)].pdfYolu;
    QFile::remove(aliPdf);
    QFile::remove(canPdf);
    // The clerk presses the frame's "İptal" once the second teacher is at hand.
    QTimer bekci;
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        if (ogretmen->text().startsWith(QStringLiteral("Can")) && iptal->isVisible())
            iptal->click();
    });
    bekci.start(0);
    QList<report::Document> onizlemeler =
        GosterilenOnizlemeler([&] { pencere.GorevFormlariniHazirla(false); });
    EXPECT_TRUE(onizlemeler.isEmpty());
    EXPECT_FALSE(m_diyalog.runWindow());
    EXPECT_EQ(m_diyalog.runTotal(), 2);
    EXPECT_FALSE(cerceve->isVisible());
    EXPECT_FALSE(pencere.calisiyor());

    // The mailing: Ali's file is whole, Can has none, and no mail is asked for.
    onizlemeler = GosterilenOnizlemeler([&] { pencere.GorevFormlariniHazirla(true); });
    EXPECT_TRUE(QFileInfo::exists(aliPdf));
    EXPECT_TRUE(pdfText(aliPdf).contains(QStringLiteral("Ali Kaya")));
    EXPECT_FALSE(QFileInfo::exists(canPdf));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    QFile::remove(aliPdf);
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

// The run's daily guidance forms take every teacher's students, student blocks and visits from
// its one read: over teacher names that differ only in İ/i or I/ı or in blanks, a teacher without
// a name and students whose teacher fields spell them otherwise, its pages are those of the
// teachers printed one by one.
TEST_F(RehberlikTesti, BulkRunsDailyGuidanceFormsWithItsOneReadAreEachTeachersOwn)
{
    karisikAdlar();
    const auto calisma = [] {
        TopluGorevListesi l(db());
        l.Yukle(QDate(2024, 3, 6));
        for (GorevFormuOgretmeni& o : l.gorev.ogretmenler)
            o.isaretli = true;
        for (size_t f = 0; f < l.formlar.size(); ++f)
            l.formlar[f].isaretli = f == 0;
        l.formlar[0].baslangic = QDate(2024, 3, 1);
        l.formlar[0].bitis = QDate(2024, 3, 31);
        l.secenekler.barkod = true;
        l.secenekler.ogrenciCiksin = true;
        return l;
    };
    const auto metinler = [](const report::Document& d) {
        QStringList s;
        for (const report::Page& p : d.pages())
            for (const report::PageItem& o : p.items)
                if (!o.text.isEmpty())
                    s << o.controlName + u'=' + o.text;
        return s;
    };
    TopluGorevListesi l = calisma();
    report::Collector t = AR_BosListe();
    for (int r = 1; r <= static_cast<int>(l.gorev.ogretmenler.size()); ++r)
        l.OgretmeninFormlari(r, true, t, {});
    const QStringList tekTek = metinler(t.take());
    ASSERT_TRUE(tekTek.contains(QStringLiteral("FLD_ADI_SOYADI1=Öğrenci0 Demir")));
    ASSERT_TRUE(tekTek.contains(QStringLiteral("FLD_KRD_OGRETMEN=ismail ışık")));
    EXPECT_EQ(metinler(calisma().ListeAl()), tekTek);
}

// The run's attendance notification form shades the days of every student of a workplace by his
// work-day code, whichever letter case his copy of the workplace's name is typed in.
TEST_F(TopluGorevTesti, Form10ShadesTheDaysOfAWorkplacesStudentsOfEverySpelling)
{
    int no = 20;
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString::fromUtf8(y.kayitli),
                 {maske({1, 2})});
        for (const char* ad : {y.kayitli, y.yazilan}) {
            Ogrenci o;
            o.no = QString::number(++no);
            o.ogretmenAdi = QStringLiteral("Ali");
            o.ogretmenSoyadi = QStringLiteral("Kaya");
            o.isletme = QString::fromUtf8(ad);
            o.gunKodu = QStringLiteral("G1");
            o.giris = QStringLiteral("02092024");
            ogrenciYaz(o);
        }
    }
    TopluGorevListesi l = calisma({QStringLiteral("Ali")});
    for (TopluForm& f : l.formlar)
        f.isaretli = &f == &l.formlar[3]; // Form 10 alone
    const report::Document d = l.ListeAl();
    // Each line's day colours, by the line's student number.
    QMap<QString, QString> renkler;
    for (const report::Page& p : d.pages()) {
        if (p.reportName != kForm10)
            continue;
        const auto numaralar = p.findAll(QStringLiteral("FLD_NUMARA"));
        for (int k = 1; k <= 31; ++k) {
            const auto gunler = p.findAll(QStringLiteral("FLD_S_%1").arg(k));
            for (size_t s = 0; s < numaralar.size() && s < gunler.size(); ++s)
                renkler[numaralar[s]->text] += gunler[s]->backColor.name() + u' ';
        }
    }
    // Alfa's, Zeta's and the three workplaces' students, all of code G1.
    ASSERT_EQ(renkler.size(), 9);
    const QString alfa = renkler.value(QStringLiteral("0001"));
    EXPECT_TRUE(alfa.contains(QStringLiteral("#ffffff")));
    for (auto it = renkler.cbegin(); it != renkler.cend(); ++it)
        EXPECT_EQ(it.value(), alfa) << it.key().toStdString();
}

}  // namespace
}  // namespace nuvri::test
