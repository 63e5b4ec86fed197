// The e-Okul page routines against the stand-in MEBBİS and e-Okul pages over HTTPS (the test's
// authority trusted by the embedded browser), and their small code maps.
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"

#include "platform/browser/WebBrowser.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/eokul/sayfa/EOkulSiteTesti.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

namespace nuvri::eokul {
namespace {

// Calls the page routines directly, without the window, against the local site and compares the
// records they fill, the page the browser ends on and the site's request log. The fixture has its
// own browser, clsEOkul and page map, and islevler works on these very objects, so a map entry
// changed during a test counts from the next call. Most page tests set the site's data with
// kurumlar(), log in with girisYap(), open a student and then read; the readers rely on that
// session. The tests of the small code maps at the end need no site.
class SayfaIslevleri : public EOkulSiteTesti {
protected:
    void SetUp() override
    {
        EOkulSiteTesti::SetUp();
        // The base SetUp may have stopped at a failed ASSERT, which does not end this function;
        // site would then be null.
        if (HasFatalFailure())
            return;
        tarayici = std::make_unique<browser::WebBrowser>();
        tarayici->resize(800, 600);
        // The routines reach pages through eokul, so it needs its browser before the first login.
        eokul.setWebBrowser(tarayici.get());
        // Two search pairs are set: the keys without a final 0 name the box and button for the
        // identity number, those with 0 the ones for the school number.
        harita.doldur(QStringLiteral(
                          "webLoginURLMebbis|%1;webMainPageURL|%2;webLiseOgrenciAra_PageURL|%3;"
                          "webLiseOgrenciAra_NumarayaTxt|txtTc;webLiseOgrenciAra_Buton|btnAra;"
                          "webLiseOgrenciAra_NumarayaTxt0|txtNo;webLiseOgrenciAra_Buton0|btnAra0;"
                          "webLiseOgrenciGenel_PageURL|%4;webLiseOgrenciNufus_PageURL|%5")
                          .arg(site->url(QStringLiteral("/mebbis/giris")), anaSayfa(),
                               site->url(QStringLiteral("/eokul/Ara.aspx")),
                               site->url(QStringLiteral("/eokul/Genel.aspx")),
                               site->url(QStringLiteral("/eokul/Nufus.aspx"))));
        islevler = std::make_unique<clsEOkulUserFunctions>(eokul, harita);
        // The site answers at this address, and a login page on a host outside the list gets
        // nothing typed into it.
        islevler->bakanlikSunuculari = {QStringLiteral("127.0.0.1")};
    }

    // Scripted dialogs log their calls as text; the "input: " mark picks out the questions from
    // the messages.
    QStringList sorular() const { return diyaloglar.calls().filter(QStringLiteral("input: ")); }
    QString anaSayfa() const { return site->url(QStringLiteral("/eokul/Ana.aspx")); }

    // ek is taken by value, so the caller's object stays as it was. The institution list goes in
    // last and replaces a "kurumlar" entry the caller may have put there.
    void kurumlar(const QStringList& adlar, QJsonObject ek = {})
    {
        ek.insert(QStringLiteral("kurumlar"), QJsonArray::fromStringList(adlar));
        site->setConfig(ek);
    }

    bool girisYap() { return islevler->Login_FromMebbisPage(QStringLiteral("kullanici"), QStringLiteral("gizli"), anaSayfa()); }

    // islevler is declared after eokul, tarayici and harita and so ends before them; it works on
    // these objects and must not outlive them.
    browser::clsEOkul eokul;
    std::unique_ptr<browser::WebBrowser> tarayici;
    EOkulSayfaHaritasi harita;
    std::unique_ptr<clsEOkulUserFunctions> islevler;
    ui::ScriptedDialogs diyaloglar;
    ui::ScopedDialogs diyalogKurulumu{diyaloglar};
};

TEST_F(SayfaIslevleri, MebbisGirisiTekKurumSormadanAcilir)
{
    kurumlar({QStringLiteral("Merkez MTAL")});
    // The request log is shared by the tests of the program. Remembering its length lets the loop
    // below look at this login's requests alone.
    const qsizetype once = site->requests().size();
    ASSERT_TRUE(girisYap());
    EXPECT_TRUE(sorular().isEmpty());
    EXPECT_EQ(eokul.mWURL, anaSayfa());
    // The checks in the loop run just for POST requests. Without this flag a login that sent no
    // form would pass with nothing checked.
    bool girildi = false;
    for (const QJsonObject& istek : site->requests().mid(once)) {
        if (istek.value(QStringLiteral("yontem")).toString() == u"POST") {
            const QJsonObject form = istek.value(QStringLiteral("form")).toObject();
            EXPECT_EQ(form.value(QStringLiteral("txtKullaniciAd")).toString(), QStringLiteral("kullanici"));
            EXPECT_EQ(form.value(QStringLiteral("txtSifre")).toString(), QStringLiteral("gizli"));
            girildi = true;
        }
    }
    EXPECT_TRUE(girildi);
}

TEST_F(SayfaIslevleri, MebbisGirisiBirdenFazlaKurumdaSorarGecersizCevapIlkiniSecer)
{
    // The same institution twice counts once; the answers 7 and "" choose the first.
    kurumlar({QStringLiteral("Merkez MTAL"), QStringLiteral("Açık Lise"), QStringLiteral("Merkez MTAL"),
              QStringLiteral("Halk Eğitim")});
    // The user counts from 1 and the site from 0, so the answer "2" has to arrive as k=1. "7" lies
    // beyond the three offered and the empty answer names none; both become k=0 and the login
    // still goes on.
    const QList<QPair<QString, QString>> secimler = {
        {QStringLiteral("7"), QStringLiteral("k=0")},
        {QString(), QStringLiteral("k=0")},
        {QStringLiteral("2"), QStringLiteral("k=1")},
    };
    for (const auto& [c, beklenen] : secimler) {
        const qsizetype sorulan = sorular().size();
        // The answer has to be queued beforehand, because the question is asked and answered
        // inside the login call.
        diyaloglar.queueInput(c);
        ASSERT_TRUE(girisYap()) << c.toStdString();
        ASSERT_EQ(sorular().size(), sorulan + 1);
        // Repeated names are dropped and the order of first appearance is kept, so Halk Eğitim,
        // fourth in the site's list, is offered as number 3.
        EXPECT_EQ(sorular().last(), QStringLiteral("input: Giriş yapılacak kurumu seçiniz\n\n"
                                                  "1. Merkez MTAL\n2. Açık Lise\n3. Halk Eğitim\n"));
        QString kurum;
        // Goes through the whole log and keeps the last hit, which belongs to the login just made;
        // earlier rounds left requests of the same kind.
        for (const QJsonObject& istek : site->requests()) {
            if (istek.value(QStringLiteral("yol")).toString() == u"/eokul/kurum")
                kurum = istek.value(QStringLiteral("sorgu")).toString();
        }
        EXPECT_EQ(kurum, beklenen) << c.toStdString();
    }
}

TEST_F(SayfaIslevleri, BaskaSunucuyaGonderenHaritayaHicbirSeyYazilmaz)
{
    kurumlar({QStringLiteral("Merkez MTAL")});
    // The map names the same site under another host name that is not a ministry host.
    harita.ayarla(QStringLiteral("webLoginURLMebbis"),
                  QStringLiteral("https://localhost:%1/mebbis/giris").arg(site->port()));
    const qsizetype once = site->requests().size();
    EXPECT_FALSE(girisYap());
    EXPECT_TRUE(islevler->sonHata.contains(QStringLiteral("localhost"))) << islevler->sonHata.toStdString();
    // An unchanged count shows that the address is judged before the page is opened, not after it
    // has loaded.
    EXPECT_EQ(site->requests().size(), once);

    harita.ayarla(QStringLiteral("webLoginURLMebbis"), site->url(QStringLiteral("/mebbis/giris")).replace(
                                                           QStringLiteral("https:"), QStringLiteral("http:")));
    // This time the host is on the list and the scheme is wrong; that alone is enough to refuse,
    // again without a request.
    EXPECT_FALSE(girisYap());
    EXPECT_EQ(site->requests().size(), once);
}

TEST_F(SayfaIslevleri, OgrenciKimlikNumarasiylaAcilirNufusOkunur)
{
    QJsonObject ek;
    // The upper secondary data runs from identity number to school number, and the student opened
    // below has to fit both.
    ek.insert(QStringLiteral("ogrenciler"), QJsonObject{{QStringLiteral("12345678901"), 157}});
    ek.insert(QStringLiteral("nufus"), QJsonObject{{QStringLiteral("anneAdi"), QStringLiteral("Ayşe")},
                                                   {QStringLiteral("babaAdi"), QStringLiteral("Mehmet")},
                                                   {QStringLiteral("dogumTarihi"), QStringLiteral("05.04.2008")},
                                                   {QStringLiteral("cinsiyet"), QStringLiteral("Kız")}});
    ek.insert(QStringLiteral("kanGrubu"), QStringLiteral("0 Rh(-)"));
    ek.insert(QStringLiteral("din"), QStringLiteral("İslam"));
    kurumlar({QStringLiteral("Merkez MTAL")}, ek);
    ASSERT_TRUE(girisYap());

    // The spaces around the number must not spoil the search.
    EXPECT_TRUE(islevler->GetOgrenciFromEOkul_Lise(QStringLiteral(" 157 "), QStringLiteral("12345678901"), true));
    // Compared by its beginning, because the address may carry more after the page name.
    EXPECT_TRUE(tarayici->LocationURL().startsWith(site->url(QStringLiteral("/eokul/Genel.aspx"))));
    EXPECT_FALSE(eokul.mNoClearWebCache);

    // The caller's script decides how the page's record becomes text: 13 fields joined with "@"
    // and left in ogr. GetNufus_Lise takes them by position, so order and number have to stay in
    // step with it. A missing field becomes an empty part: here just four are given, and the birth
    // date still arrives as the tenth.
    const QString betik = QStringLiteral(
        "var ogr=''; function ReturnRecord(msg, p) { var r = msg[0]; ogr = [r.anneAdi, r.babaAdi, "
        "r.nufusIl, r.nufusIlce, r.mahalle, r.dogumYeri, r.ciltNo, r.aileSiraNo, r.siraNo, "
        "r.dogumTarihi, r.medeniDurum, r.cinsiyet, r.uyruk].map(function (x) { return x || ''; }).join('@'); }");
    ASSERT_TRUE(islevler->GetNufus_Lise(QStringLiteral("157"), QStringLiteral("12345678901"), betik));
    const EOkulNufusBilgisi& n = islevler->gEOkulNufus;
    EXPECT_EQ(n.AnneAdi, QStringLiteral("Ayşe"));
    EXPECT_EQ(n.BabaAdi, QStringLiteral("Mehmet"));
    EXPECT_EQ(n.DogumTarihi, QStringLiteral("05.04.2008"));
    EXPECT_EQ(n.Cinsiyet, QStringLiteral("Kız"));
    // Blood group and religion are not among the script's 13 fields; they reach the same record by
    // another way.
    EXPECT_EQ(n.KanGrubu, QStringLiteral("0 Rh(-)"));
    EXPECT_EQ(n.Dini, QStringLiteral("İslam"));

    // The hidden input is added once and then only set.
    EXPECT_EQ(islevler->SayfaDegeriOku(QStringLiteral("1+1")), QStringLiteral("2"));
    EXPECT_EQ(tarayici->RunScript(QStringLiteral("document.querySelectorAll('#VunekZARKU').length")).toInt(), 1);
    // A script that fails on the page gives an empty text. The caller cannot tell this from a
    // value that is really empty.
    EXPECT_EQ(islevler->SayfaDegeriOku(QStringLiteral("tanimsizDegisken.x")), QString());
}

TEST_F(SayfaIslevleri, NufusHicGelmezseDenemelerBitinceYanlis)
{
    QJsonObject ek;
    ek.insert(QStringLiteral("ogrenciler"), QJsonObject{{QStringLiteral("12345678901"), 157}});
    kurumlar({QStringLiteral("Merkez MTAL")}, ek);
    ASSERT_TRUE(girisYap());
    // Lowers the limit of the waiting, which would otherwise hold up the test, since the record
    // does not come.
    islevler->MAX_WAIT_TIME = 5;
    islevler->gEOkulNufus.AnneAdi = QStringLiteral("önceki");
    // This script sets ogr to an empty text and has no ReturnRecord to fill it, so the wait runs
    // to its end.
    EXPECT_FALSE(islevler->GetNufus_Lise(QStringLiteral("157"), QStringLiteral("12345678901"),
                                         QStringLiteral("var ogr='';")));
    // A failed read leaves the earlier student's record in place. Callers have to go by the return
    // value and not by whether the record is filled.
    EXPECT_EQ(islevler->gEOkulNufus.AnneAdi, QStringLiteral("önceki"));
}

QJsonObject kisi(const QString& tc, const QString& ad, const QString& soyad)
{
    // One parent as the site stores it. The work phone is left empty on purpose of the later
    // comparison: it has to come back empty without shifting the mobile number after it.
    return QJsonObject{{QStringLiteral("tc"), tc},           {QStringLiteral("ad"), ad},
                       {QStringLiteral("soyad"), soyad},     {QStringLiteral("ogrenim"), QStringLiteral("Lise")},
                       {QStringLiteral("meslek"), QStringLiteral("Esnaf")}, {QStringLiteral("eposta"), QStringLiteral("a@b.tr")},
                       {QStringLiteral("evTel"), QStringLiteral("2321112233")},
                       {QStringLiteral("isTel"), QString()}, {QStringLiteral("cepTel"), QStringLiteral("5321112233")}};
}

TEST_F(SayfaIslevleri, IlkOgretimSayfalariNumarayla)
{
    const QString tc = QStringLiteral("12345678901");
    QJsonObject nufus{{QStringLiteral("anneAdi"), QStringLiteral("Ayşe")}, {QStringLiteral("babaAdi"), QStringLiteral("Mehmet")},
                      {QStringLiteral("nufusIl"), QStringLiteral("İZMİR")}, {QStringLiteral("nufusIlce"), QStringLiteral("KONAK")},
                      {QStringLiteral("siraNo"), QStringLiteral("56")},     {QStringLiteral("mahalle"), QStringLiteral("ALSANCAK")},
                      {QStringLiteral("dogumYeri"), QStringLiteral("BUCA")}, {QStringLiteral("ciltNo"), QStringLiteral("12")},
                      {QStringLiteral("aileSiraNo"), QStringLiteral("34")}, {QStringLiteral("dogumTarihi"), QStringLiteral("01.02.2015")},
                      {QStringLiteral("medeniDurum"), QStringLiteral("Bekar")}, {QStringLiteral("cinsiyet"), QStringLiteral("Erkek")},
                      {QStringLiteral("uyruk"), QStringLiteral("T.C.")},    {QStringLiteral("kanGrubu"), QStringLiteral("A Rh(+)")},
                      {QStringLiteral("din"), QStringLiteral("İslam")}};
    // Here the direction is the reverse of the upper secondary data: the school number leads to
    // the identity number, and that in turn is the key for the nufus and veliler entries.
    QJsonObject io{{QStringLiteral("ogrenciler"), QJsonObject{{QStringLiteral("88"), tc}}},
                   {QStringLiteral("nufus"), QJsonObject{{tc, nufus}}},
                   {QStringLiteral("veliler"),
                    QJsonObject{{tc, QJsonObject{{QStringLiteral("anne"), kisi(QStringLiteral("11111111110"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"))},
                                                 {QStringLiteral("baba"), kisi(QStringLiteral("22222222220"), QStringLiteral("Mehmet"), QStringLiteral("Kaya"))}}}}}};
    kurumlar({QStringLiteral("Merkez MTAL")}, QJsonObject{{QStringLiteral("io"), io}});
    ASSERT_TRUE(girisYap());
    const auto adres = [this](const char* yol) { return site->url(QString::fromLatin1(yol)); };
    harita.ayarla(QStringLiteral("webOgrenciAra_PageURL"), adres("/IlkOgretim/OGR/IOG01001.aspx"));
    harita.ayarla(QStringLiteral("webOgrenciAra_NumarayaTxt"), QStringLiteral("txtNo"));
    harita.ayarla(QStringLiteral("webOgrenciAra_Buton"), QStringLiteral("btnAra0"));
    harita.ayarla(QStringLiteral("webOgrenciAnne_PageURL"), adres("/IlkOgretim/OGR/Anne.aspx"));
    harita.ayarla(QStringLiteral("webOgrenciBaba_PageURL"), adres("/IlkOgretim/OGR/Baba.aspx"));
    harita.ayarla(QStringLiteral("webOgrenciVeli_PageURL"), adres("/IlkOgretim/OGR/Veli.aspx"));

    // The general page lies at its fixed path on the e-Okul host; the map's entry counts for nothing.
    harita.ayarla(QStringLiteral("webOgrenciGenel_PageURL"), adres("/eokul/Genel.aspx"));
    // The identity number is right and the school number unknown. The search goes by the school
    // number, so no student opens.
    EXPECT_FALSE(islevler->GetOgrenciFromEOkul_IO(QStringLiteral("99"), tc));
    // The readers below take no student as an argument; they read the one opened here, so this
    // call has to come first.
    ASSERT_TRUE(islevler->GetOgrenciFromEOkul_IO(QStringLiteral(" 88 "), tc));
    EXPECT_EQ(tarayici->LocationURL(), adres("/IlkOgretim/OGR/IOG02001.aspx"));

    ASSERT_TRUE(islevler->GetNufus_IO());
    const EOkulNufusBilgisi& n = islevler->gEOkulNufus;
    // The list follows the order of the expected values below. MedeniHali is expected empty
    // although the site's data says Bekar: this reader does not fill it.
    EXPECT_EQ(QStringList({n.AnneAdi, n.BabaAdi, n.NufusIl, n.NufusIlce, n.SiraNo, n.Mahalle, n.DogumYeri, n.CiltNo,
                           n.AileSiraNo, n.DogumTarihi, n.MedeniHali, n.Cinsiyet, n.Uyruk, n.KanGrubu, n.Dini}),
              QStringList({QStringLiteral("Ayşe"), QStringLiteral("Mehmet"), QStringLiteral("İZMİR"), QStringLiteral("KONAK"),
                           QStringLiteral("56"), QStringLiteral("ALSANCAK"), QStringLiteral("BUCA"), QStringLiteral("12"),
                           QStringLiteral("34"), QStringLiteral("01.02.2015"), QString(), QStringLiteral("Erkek"),
                           QStringLiteral("T.C."), QStringLiteral("A Rh(+)"), QStringLiteral("İslam")}));

    // The parents' pages are read as they come, with no request of their own.
    ASSERT_TRUE(islevler->GetAnne_IO());
    // Reads gEOkulVeli anew at each call. Mother, father and guardian share that one record, so
    // each reading has to be compared or copied before the next.
    const auto veli = [this] {
        const EOkulVeliBilgisi& v = islevler->gEOkulVeli;
        return QStringList{v.TcKimlikNo, v.Adi, v.Soyadi, v.OgrenimDurumu, v.Meslegi, v.Eposta, v.EvTel, v.IsTel, v.CepTel};
    };
    EXPECT_EQ(veli(), (QStringList{QStringLiteral("11111111110"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                                   QStringLiteral("Lise"), QStringLiteral("Esnaf"), QStringLiteral("a@b.tr"),
                                   QStringLiteral("2321112233"), QString(), QStringLiteral("5321112233")}));
    ASSERT_TRUE(islevler->GetBaba_IO());
    EXPECT_EQ(veli().mid(0, 2), (QStringList{QStringLiteral("22222222220"), QStringLiteral("Mehmet")}));
    ASSERT_TRUE(islevler->GetVeli_IO());
    // The guardian page reports success but fills nothing; its body is merely hidden. The record
    // therefore still holds the father from the call before.
    EXPECT_EQ(tarayici->RunScript(QStringLiteral("document.body.style.display")).toString(), QStringLiteral("none"));
    EXPECT_EQ(veli().mid(0, 2), (QStringList{QStringLiteral("22222222220"), QStringLiteral("Mehmet")}))
        << "the guardian page reads nothing";

    // The preschool pages.
    islevler->isAnaOkulu = true;
    // With isAnaOkulu set the same calls go to fixed pages under /OkulOncesi/, and the map's
    // webOgrenciAnne_PageURL, still set above, is passed over.
    ASSERT_TRUE(islevler->GetAnne_IO());
    EXPECT_EQ(tarayici->LocationURL(), adres("/OkulOncesi/OGR/AOG02006.aspx"));
    EXPECT_EQ(islevler->gEOkulVeli.Adi, QStringLiteral("Ayşe"));
    ASSERT_TRUE(islevler->GetNufus_IO());
    EXPECT_EQ(tarayici->LocationURL(), adres("/OkulOncesi/OGR/AOG02003.aspx"));
    ASSERT_TRUE(islevler->GetVeli_IO());
    EXPECT_EQ(tarayici->LocationURL(), adres("/OkulOncesi/OGR/AOG02004.aspx"));
    islevler->isAnaOkulu = false;
}

TEST_F(SayfaIslevleri, YakinKancalariOkuyucuIleOkurVeliyiOkunanDegerdenBilir)
{
    // Without a reader nothing is read.
    EXPECT_FALSE(islevler->GetYakin_Lise(QStringLiteral("Anne")));
    // Before a relative has been read the answer is no, not an error.
    EXPECT_FALSE(islevler->isYakinVeli());

    QString velisi = QStringLiteral("Baba");
    QStringList okunan;
    // The reader gets the relation asked for, writes into v who the guardian is and returns
    // whether it could read. velisi is captured by reference, so the loop below changes the
    // reader's answer without installing a new one.
    islevler->yakinOkuyucu = [&](const QString& yakinlik, QString& v) {
        okunan << yakinlik;
        v = velisi;
        return yakinlik != u"Veli";
    };
    // A relative counts as guardian when the value read is the relation itself or its possessive
    // form: Baba with "Baba" or "Babası", Anne with "Annesi". "Diğer" or an empty value is a
    // successful reading with a no. For "Veli" the reader itself fails, and then the guardian
    // answer is no as well.
    const struct {
        const char* yakinlik;
        const char* velisi;
        bool okundu;
        bool veli;
    } durumlar[] = {
        {"Anne", "Baba", true, false},   {"Baba", "Baba", true, true},    {"Baba", "Babası", true, true},
        {"Anne", "Annesi", true, true},  {"Anne", "Diğer", true, false},  {"Baba", "", true, false},
        {"Veli", "Anne", false, false},  {"Dede", "Anne", false, false},
    };
    for (const auto& d : durumlar) {
        velisi = QString::fromUtf8(d.velisi);
        EXPECT_EQ(islevler->GetYakin_Lise(QString::fromUtf8(d.yakinlik)), d.okundu) << d.yakinlik << d.velisi;
        EXPECT_EQ(islevler->isYakinVeli(), d.veli) << d.yakinlik << d.velisi;
    }
    // "Dede" failed without the reader being asked: an unknown relation is turned away before it.
    EXPECT_FALSE(okunan.contains(QStringLiteral("Dede")));
}

TEST_F(SayfaIslevleri, TabloSatirlariOkunurAdSoyadAyrilir)
{
    QJsonObject ek;
    // Cells are counted from 0: running number, identity number, full name, school number. The
    // second row has a one-word name and an "x" where the number belongs.
    ek.insert(QStringLiteral("liste"),
              QJsonArray{QJsonArray{1, QStringLiteral("12345678901"), QStringLiteral("Ali  Veli Can"), QStringLiteral("157")},
                         QJsonArray{2, QStringLiteral("10987654321"), QStringLiteral("Zeynep"), QStringLiteral("x")}});
    kurumlar({QStringLiteral("Merkez MTAL")}, ek);
    ASSERT_TRUE(girisYap());
    ASSERT_TRUE(eokul.WebSayfasiAc(site->url(QStringLiteral("/eokul/Liste.aspx"))));
    // The column list fills Deger1, Adi, Soyadi and Numara in that order. Column 2 stands twice
    // because name and surname share one cell, and the last argument asks for that cell to be
    // split.
    islevler->HTML_GetOgrenciArrayFromTable(QStringLiteral("grdListe"), QStringLiteral("1,2,2,3"), true);
    const QList<EOkulTabloSatiri>& t = islevler->gEOkulOgrenciTablosu;
    // Two rows give three elements: element 0 is an empty placeholder, so students are counted
    // from 1.
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].Deger1.isEmpty());
    EXPECT_EQ(t[1].Deger1, QStringLiteral("12345678901"));
    // The last word becomes the surname and the rest the name; the double space in "Ali  Veli"
    // shrinks to one. A single word counts as a name with no surname.
    EXPECT_EQ(t[1].Adi, QStringLiteral("Ali Veli"));
    EXPECT_EQ(t[1].Soyadi, QStringLiteral("Can"));
    EXPECT_EQ(t[1].Numara, 157);
    EXPECT_EQ(t[2].Adi, QStringLiteral("Zeynep"));
    EXPECT_EQ(t[2].Soyadi, QString());
    // Text that is not a number gives 0 and the row is kept.
    EXPECT_EQ(t[2].Numara, 0);

    // A table that is not on the page leaves only the empty element.
    islevler->HTML_GetOgrenciArrayFromTable(QStringLiteral("yok"), QStringLiteral("1"), false);
    // The earlier rows are gone: a call begins the list anew even when it finds no table.
    EXPECT_EQ(islevler->gEOkulOgrenciTablosu.size(), 1);
}

TEST(SayfaKodlari, KanGrubuDinVeAdSoyad)
{
    struct Grup {
        const char* metin;
        const char* kod;
    };
    // The text has to match exactly: "ABRh(+)" lacks the space, and "O Rh(+)" has the letter O
    // where the table has the digit 0. Both give an empty code, as an empty text does.
    const Grup gruplar[] = {{"A Rh(+)", "1"}, {"AB Rh(-)", "6"}, {"0 Rh(-)", "8"},
                            {"ABRh(+)", ""},  {"O Rh(+)", ""},   {"", ""}};
    for (const Grup& g : gruplar)
        EXPECT_EQ(clsEOkulUserFunctions::SET_Kls_KanGrubu(QString::fromUtf8(g.metin)), QString::fromUtf8(g.kod))
            << g.metin;
    EXPECT_EQ(clsEOkulUserFunctions::SET_Kls_Din(QStringLiteral("Hıristiyan")), QStringLiteral("2"));
    EXPECT_EQ(clsEOkulUserFunctions::SET_Kls_Din(QStringLiteral("Budist")), QStringLiteral("4"));
    // No religion given stays without a code and does not turn into one of the numbered choices.
    EXPECT_EQ(clsEOkulUserFunctions::SET_Kls_Din(QString()), QString());

    using P = QPair<QString, QString>;
    EXPECT_EQ(clsEOkulUserFunctions::AdSoyadAyir(QStringLiteral("Ali  Veli Can")), P(QStringLiteral("Ali Veli"), QStringLiteral("Can")));
    EXPECT_EQ(clsEOkulUserFunctions::AdSoyadAyir(QStringLiteral(" Zeynep ")), P(QStringLiteral("Zeynep"), QString()));
    EXPECT_EQ(clsEOkulUserFunctions::AdSoyadAyir(QString()), P());

    QStringList parcalar{QStringLiteral("eski")};
    // Without the separator in the text the answer is false and the list keeps its old content, so
    // a caller that ignores the result works on stale parts.
    EXPECT_FALSE(clsEOkulUserFunctions::MetniBol(QStringLiteral("a b"), QStringLiteral("@"), parcalar));
    EXPECT_EQ(parcalar, QStringList{QStringLiteral("eski")});
    // Parts are trimmed and empty ones kept: " a @b@ " gives "a", "b" and an empty third part.
    // Records read by position depend on that, since a dropped empty field would move the ones
    // behind it.
    EXPECT_TRUE(clsEOkulUserFunctions::MetniBol(QStringLiteral(" a @b@ "), QStringLiteral("@"), parcalar));
    EXPECT_EQ(parcalar, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
}

}  // namespace
}  // namespace nuvri::eokul
