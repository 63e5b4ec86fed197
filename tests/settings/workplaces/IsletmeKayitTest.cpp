// Saving and showing a workplace record: duplicate names, the birth date, the staff count,
// the recomputed student counts and the write right.
#include "tests/settings/workplaces/IsletmeTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "settings/workplaces/IsletmeKayitDugmeleri.h"

#include <gtest/gtest.h>

namespace nuvri::test::isletme {
namespace {

using IsletmeKayitTesti = IsletmeTesti;

// Fills kutular with an empty text for every column that IsletmeMetinAlanlari() lists, so a test
// sets just the boxes it is about and the save still gets a complete screen. The name is kept
// exactly as given, with its spaces and quotes, because cleaning it is the job of the save under
// test.
IsletmeEkrani ekran(const QString& ad)
{
    IsletmeEkrani e;
    e.ad = ad;
    for (const IsletmeAlani& alan : IsletmeMetinAlanlari())
        e.kutular.insert(alan.sutun, QString());
    return e;
}

// Counts all rows of the table, so a refused save can be checked by an unchanged number. The tests
// that add no workplace first expect 0 here, so they depend on the fixture starting with an empty
// table.
int isletmeSayisi()
{
    return deger(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi")).toInt();
}

TEST_F(IsletmeKayitTesti, YeniIsletmeTemizlenmisAdlaVeSutunKurallariylaKaydedilir)
{
    // Outer spaces go, the double space becomes one and the double quotes are dropped, while the
    // apostrophe stays. The stored name must therefore be Öz Şahin'in Yeri, which is the name the
    // test searches for below.
    IsletmeEkrani e = ekran(QStringLiteral("  Öz  Şahin'in \"Yeri\"  "));
    e.tip = 1;
    e.semt = QStringLiteral("Konak ");
    e.il = QStringLiteral(" İzmir ");
    // A run of spaces shrinks to one, but a tab is removed without leaving a space. The result is
    // "0232 55511 22", with 555 and 11 joined.
    e.kutular[QStringLiteral("K_Telefon")] = QStringLiteral(" 0232  555\t11 22 ");
    e.kutular[QStringLiteral("K_Personel_Sayisi")] = QStringLiteral("12 kişi");
    e.kutular[QStringLiteral("K_egitim_sorumlu_dogumtarih")] = QStringLiteral("02021994");
    // The notes keep their line break; only the spaces at the two ends are cut.
    e.kutular[QStringLiteral("K_Dusunceler")] = QStringLiteral("  birinci satır\nikinci satır  ");
    // The count typed here is stored as 5, yet the record read back below shows an empty box,
    // since this workplace has no students.
    e.kutular[QStringLiteral("K_Toplam_Ogrenci_Sayisi")] = QStringLiteral("5");
    e.kutular[QStringLiteral("K_BankaID")] = QStringLiteral("3");
    e.katkiPayiIstemiyor = true;
    bool eklendi = false;

    // The second argument says that this is a new record. The third reports whether a row was
    // added; it starts as false, so a true afterwards must come from the save.
    ASSERT_EQ(IsletmeKaydet(e, true, &eklendi), IsletmeKayitSonucu::Kaydedildi);
    EXPECT_TRUE(eklendi);
    const QString ad = QStringLiteral("Öz Şahin'in Yeri");
    // COLLATE BINARY compares the name exactly, whatever collation the column has. A name stored
    // with other letter case would not be found, so the single row also proves the cleaned
    // spelling.
    const std::vector<QVariantList> satir = ogrenciDb().rows(
        QStringLiteral("SELECT K_isletme_Tipi, K_Semt, K_il, K_Telefon, K_Personel_Sayisi, K_egitim_sorumlu_dogumtarih, "
                       "K_Dusunceler, K_Toplam_Ogrenci_Sayisi, K_BankaID, K_KatkiPayiIstemiyor, K_HesapSecimi "
                       "FROM isletme_Bilgisi WHERE K_Adi = ? COLLATE BINARY"),
        {ad});
    ASSERT_EQ(satir.size(), 1u);
    const QVariantList& s = satir.front();
    EXPECT_EQ(s.at(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(s.at(1).toString(), QStringLiteral("Konak"));
    EXPECT_EQ(s.at(2).toString(), QStringLiteral("İzmir"));
    EXPECT_EQ(s.at(3).toString(), QStringLiteral("0232 55511 22"));
    EXPECT_EQ(s.at(4).toInt(), 12);
    EXPECT_EQ(s.at(5).toString(), QStringLiteral("02.02.1994"));
    EXPECT_EQ(s.at(6).toString(), QStringLiteral("birinci satır\nikinci satır"));
    EXPECT_EQ(s.at(7).toInt(), 5);
    EXPECT_EQ(s.at(8).toInt(), 3);
    EXPECT_EQ(s.at(9).toInt(), 1);
    EXPECT_EQ(s.at(10).toInt(), 0);

    // The record is read back under the cleaned name, not under the text that was typed.
    const std::optional<IsletmeEkrani> gosterilen = IsletmeOku(ad);
    ASSERT_TRUE(gosterilen);
    EXPECT_EQ(gosterilen->tip, 1);
    EXPECT_EQ(gosterilen->kutular.value(QStringLiteral("K_Personel_Sayisi")), QStringLiteral("12"));
    EXPECT_EQ(gosterilen->kutular.value(QStringLiteral("K_egitim_sorumlu_dogumtarih")), QStringLiteral("02.02.1994"));
    // Counts on screen are always recomputed from the students, never the stored ones.
    EXPECT_TRUE(gosterilen->kutular.value(QStringLiteral("K_Toplam_Ogrenci_Sayisi")).isEmpty());
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

// Two names are the same workplace when their keys match, and the key is the cleaned name in
// Turkish capitals. The spellings below differ from the stored one in letter case, in spacing or
// in quotes, and each must be refused with a single warning while the table keeps its one row.
TEST_F(IsletmeKayitTesti, TemizlenmisBuyukHarfAnahtariAyniOlanYeniKayitMukerrerdir)
{
    isletmeEkle(QStringLiteral("Öz Şahin'in Yeri"));
    for (const QString& ad : {QStringLiteral("öz şahin'in yeri"), QStringLiteral("  ÖZ   ŞAHİN'İN YERİ "),
                              QStringLiteral("Öz Şahin'in \"Yeri\"")}) {
        SCOPED_TRACE(ad.toStdString());
        // Messages pile up in the test dialog, so they are cleared for each spelling; otherwise
        // the check for exactly one message would fail from the second round on.
        m_diyalog.clear();
        EXPECT_TRUE(IsletmeAdiVarmi(ad));
        EXPECT_EQ(IsletmeKaydet(ekran(ad), true), IsletmeKayitSonucu::Mukerrer);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Bu işletme adı ile zaten kayıt var! Yeni kayıt eklenmedi."));
        EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Mükerrer Kayıt"));
        EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Warning);
        EXPECT_EQ(isletmeSayisi(), 1);
    }
    // Dotted and dotless i are different letters: this is another workplace.
    EXPECT_FALSE(IsletmeAdiVarmi(QStringLiteral("Oz Sahin'in Yeri")));
    // A name that is blank after cleaning is not reported as existing.
    EXPECT_FALSE(IsletmeAdiVarmi(QStringLiteral("   ")));
    // Capitals follow Turkish rules: i becomes İ and ı becomes I. With the outer spaces cut and
    // the inner pair reduced to one, "  iı  Öz " gives "İI ÖZ".
    EXPECT_EQ(IsletmeAdiAnahtari(QStringLiteral("  iı  Öz ")), QStringLiteral("İI ÖZ"));
}

TEST_F(IsletmeKayitTesti, DogumTarihiNoktalanirGecersizTarihHicbirSeyYazmaz)
{
    // beklenen has three meanings: a date is the text to be stored, an empty string means that an
    // empty box is accepted, and nullopt means that the input is refused.
    struct Durum {
        QString girilen;
        std::optional<QString> beklenen;
    };
    // Eight digits are read as day, month and year, and single digits between dots are padded, so
    // " 2.2.1994 " becomes 02.02.1994. The day must exist in the calendar: 29 February passes for
    // 2024, a leap year, and fails for 2023. A year alone or plain words are refused.
    const Durum durumlar[] = {
        {QStringLiteral("02021994"), QStringLiteral("02.02.1994")},
        {QStringLiteral(" 2.2.1994 "), QStringLiteral("02.02.1994")},
        {QString(), QString()},
        {QStringLiteral("29022024"), QStringLiteral("29.02.2024")},
        {QStringLiteral("31021994"), std::nullopt},
        {QStringLiteral("31.02.1994"), std::nullopt},
        {QStringLiteral("29022023"), std::nullopt},
        {QStringLiteral("1994"), std::nullopt},
        {QStringLiteral("bilinmiyor"), std::nullopt},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.girilen.toStdString());
        // The rule is checked on its own first and then through the save, so a failure shows
        // whether the parsing or its use in the save is wrong.
        EXPECT_EQ(DogumTarihiDuzenle(d.girilen), d.beklenen);

        m_diyalog.clear();
        // The running number gives each case a workplace of its own. With one shared name, the
        // second valid date would be refused as a duplicate before its date could be checked.
        IsletmeEkrani e = ekran(QStringLiteral("İşletme %1").arg(++n));
        e.kutular[QStringLiteral("K_egitim_sorumlu_dogumtarih")] = d.girilen;
        // Valid cases leave their rows behind, so a refusal is compared with the count just before
        // the save and not with 0.
        const int once = isletmeSayisi();
        const IsletmeKayitSonucu sonuc = IsletmeKaydet(e, true);
        if (d.beklenen) {
            EXPECT_EQ(sonuc, IsletmeKayitSonucu::Kaydedildi);
            EXPECT_EQ(deger(QStringLiteral("SELECT K_egitim_sorumlu_dogumtarih FROM isletme_Bilgisi WHERE K_Adi = ?"),
                            {e.ad})
                          .toString(),
                      *d.beklenen);
        } else {
            EXPECT_EQ(sonuc, IsletmeKayitSonucu::TarihHatali);
            EXPECT_EQ(isletmeSayisi(), once);
            ASSERT_EQ(m_diyalog.messages().size(), 1);
            EXPECT_EQ(m_diyalog.lastMessage().message.text,
                      QStringLiteral("Lütfen geçerli bir tarih giriniz. (örn: 02.02.1994)"));
            EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Tarih Hatası"));
        }
    }
}

TEST_F(IsletmeKayitTesti, PersonelSayisiMetninBasindakiSayidir)
{
    // Spaces before the number are skipped and text after it is ignored. A text that does not
    // begin with a number gives 0 even when one follows, as in "kişi 12". Fractions are rounded,
    // not cut: 7.6 gives 8.
    const std::pair<const char*, qint64> durumlar[] = {
        {"12 kişi", 12}, {"  40", 40}, {"", 0}, {"kişi 12", 0}, {"7.6 ortalama", 8}, {"1500", 1500},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        SCOPED_TRACE(metin);
        EXPECT_EQ(PersonelSayisiOku(QString::fromUtf8(metin)), beklenen);
    }
    // An empty box is stored as 0 and shown empty again.
    ASSERT_EQ(IsletmeKaydet(ekran(QStringLiteral("Boş Personel")), true), IsletmeKayitSonucu::Kaydedildi);
    // No WHERE is needed, because the loop above calls only the parser and this save has made the
    // one row in the table.
    EXPECT_EQ(deger(QStringLiteral("SELECT K_Personel_Sayisi FROM isletme_Bilgisi")).toInt(), 0);
    EXPECT_TRUE(IsletmeOku(QStringLiteral("Boş Personel"))->kutular.value(QStringLiteral("K_Personel_Sayisi")).isEmpty());
}

// An edit starts from the stored record as it was read, changes one box and saves with the
// new-record flag off. The duplicate check must not stop it, although a workplace of that name
// exists: its own row.
TEST_F(IsletmeKayitTesti, KayitliIsletmeDuzenlenirAdiDegismez)
{
    isletmeEkle(QStringLiteral("Kaya Oto"));
    IsletmeEkrani e = *IsletmeOku(QStringLiteral("Kaya Oto"));
    e.kutular[QStringLiteral("K_Telefon")] = QStringLiteral("0232 111 22 33");
    // Starts as true, so the false expected below shows that the save itself has set it.
    bool eklendi = true;
    ASSERT_EQ(IsletmeKaydet(e, false, &eklendi), IsletmeKayitSonucu::Kaydedildi);
    EXPECT_FALSE(eklendi);
    EXPECT_EQ(isletmeSayisi(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT K_Telefon FROM isletme_Bilgisi")).toString(), QStringLiteral("0232 111 22 33"));
}

TEST_F(IsletmeKayitTesti, YazmaHakkiYoksaHicbirSeyYazilmaz)
{
    // The write right belongs to the session and not to the call. The name used next is valid and
    // free, so the missing right is the only thing that can stop this save.
    oturum().gYazmaHakki = false;
    EXPECT_EQ(IsletmeKaydet(ekran(QStringLiteral("Yeni İşletme")), true), IsletmeKayitSonucu::YetkiYok);
    EXPECT_EQ(isletmeSayisi(), 0);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Uyarı"));
}

// A name of spaces is empty after cleaning. The caller learns of it from AdBos alone; the other
// refusals tested here show a message as well.
TEST_F(IsletmeKayitTesti, BosAdSessizceReddedilir)
{
    EXPECT_EQ(IsletmeKaydet(ekran(QStringLiteral("   ")), true), IsletmeKayitSonucu::AdBos);
    EXPECT_EQ(isletmeSayisi(), 0);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(IsletmeKayitTesti, AdTasiyanSutunlaraSigmayanAdKesilmedenReddedilir)
{
    const int sinir = IsletmeAdiSiniri();
    // As wide as the workplace's own name column; other routes store names that long too.
    EXPECT_EQ(sinir, 150);
    // Ş takes two bytes in UTF-8, so these 150 letters are 300 bytes. That this name is accepted
    // at the end proves that the limit counts characters and not bytes.
    const QString sigan = QString(sinir, QChar(u'Ş'));
    // One character over the limit, 151 in all. The name is refused whole, since a shortened one
    // would be the name of another workplace.
    const QString uzun = sigan + QStringLiteral("x");
    EXPECT_EQ(IsletmeKaydet(ekran(uzun), true), IsletmeKayitSonucu::AdUzun);
    EXPECT_EQ(isletmeSayisi(), 0);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("en fazla 150 karakter")));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.endsWith(QStringLiteral("Yeni kayıt eklenmedi.")));
    EXPECT_EQ(IsletmeKaydet(ekran(sigan), true), IsletmeKayitSonucu::Kaydedildi);
}

TEST_F(IsletmeKayitTesti, SutunaSigmayanDegerHataylaReddedilirKayitOlusmaz)
{
    IsletmeEkrani e = ekran(QStringLiteral("Uzun Telefon"));
    // Thirty digits are more than the phone column takes. Unlike the long name, this ends in the
    // general result Hata, and the new row must not remain with the other columns filled.
    e.kutular[QStringLiteral("K_Telefon")] = QString(30, QChar(u'5'));
    EXPECT_EQ(IsletmeKaydet(e, true), IsletmeKayitSonucu::Hata);
    EXPECT_EQ(isletmeSayisi(), 0);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("Hiçbir kayıt değiştirilmedi.")));
}

// Five students belong to this workplace, two with Mehmet Yılmaz and three with Hasan Demir.
// Teacher rows, totals, student lists and the workplace list must all agree with these students.
TEST_F(IsletmeKayitTesti, OgrenciSayilariOgrencilerdenYenidenHesaplanir)
{
    const QString ad = QStringLiteral("Çınar Mobilya");
    isletmeEkle(ad);
    ogrenciEkle(QStringLiteral("0123"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), ad, QStringLiteral("K"),
                QStringLiteral("Mehmet Yılmaz"));
    // The teacher's name ends in a space here. It must still fall under Mehmet Yılmaz, or there
    // would be three teacher rows instead of two.
    ogrenciEkle(QStringLiteral("0124"), QStringLiteral("Elif"), QStringLiteral("Su"), ad, QStringLiteral("K"),
                QStringLiteral("Mehmet Yılmaz "));
    ogrenciEkle(QStringLiteral("0125"), QStringLiteral("Zeynep"), QStringLiteral("Er"), ad, QStringLiteral("K"),
                QStringLiteral("Hasan Demir"));
    ogrenciEkle(QStringLiteral("0126"), QStringLiteral("Can"), QStringLiteral("Ak"), ad, QStringLiteral("E"),
                QStringLiteral("Hasan Demir"));
    ogrenciEkle(QStringLiteral("0127"), QStringLiteral("Ali"), QStringLiteral("Veli"), ad, QString(),
                QStringLiteral("Hasan Demir"));
    // The same teacher at another workplace. If the workplace were left out of the query, Mehmet
    // Yılmaz would have 3 students instead of 2.
    ogrenciEkle(QStringLiteral("0200"), QStringLiteral("Deniz"), QStringLiteral("Gök"), QStringLiteral("Başka"),
                QStringLiteral("K"), QStringLiteral("Mehmet Yılmaz"));
    // A wrong stored count, so that any result taken from the column instead of the students shows
    // up as 99.
    ogrenciDb().execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_Toplam_Ogrenci_Sayisi = 99"));

    const QList<KoordinatorSatiri> koordinatorler = IsletmeKoordinatorleri(ad);
    ASSERT_EQ(koordinatorler.size(), 2);
    EXPECT_EQ(koordinatorler.at(0).ogretmen, QStringLiteral("Hasan Demir"));
    EXPECT_EQ(koordinatorler.at(0).ogrenciSayisi, 3);
    EXPECT_EQ(koordinatorler.at(1).ogretmen, QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(koordinatorler.at(1).ogrenciSayisi, 2);

    for (const KoordinatorSatiri& k : koordinatorler) {
        SCOPED_TRACE(k.ogretmen.toStdString());
        // The totals cover the whole workplace whichever teacher is asked for, while the list
        // holds just that teacher's students. So toplam is 5 in both rounds, and the lists have 3
        // and then 2 entries.
        const IsletmeOgrencileri o = OgretmenOgrencileriOku(ad, k.ogretmen);
        EXPECT_EQ(o.toplam, 5);
        EXPECT_EQ(o.kiz, 3);
        EXPECT_EQ(o.erkek, 2);  // the empty sex counts as a boy
        EXPECT_EQ(o.ogrenciler.size(), k.ogrenciSayisi);
    }
    const IsletmeOgrencileri mehmet = OgretmenOgrencileriOku(ad, QStringLiteral("Mehmet Yılmaz"));
    // The grid shows the numbers as numbers: 0123 is 123.
    QStringList numaralar;
    for (const IsletmeOgrenciSatiri& o : mehmet.ogrenciler)
        numaralar << o.numara;
    EXPECT_EQ(numaralar, (QStringList{QStringLiteral("123"), QStringLiteral("124")}));
    EXPECT_EQ(mehmet.ogrenciler.at(0).adSoyad, QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(mehmet.ogrenciler.at(0).sinif, QStringLiteral("11A"));
    EXPECT_EQ(IsletmeOgrenciSayisi(ad), 5);

    // The first argument is the letter of the tab, and false keeps workplaces without students in
    // the list. The count must be 5 here too, not the 99 stored above.
    const QList<IsletmeListeSatiri> liste = IsletmeListesi(QStringLiteral("Ç"), false);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste.front().ogrenciSayisi, 5);
}

TEST_F(IsletmeKayitTesti, SekmeHarfiVeOgrencisizIsletmelerListeyiSuzer)
{
    // The names mix large and small first letters, both kinds of i, a digit and a Ğ, so that
    // letter matching and the tab for all names are tested on one set.
    for (const char* ad : {"Işık Cam", "ılgın Kafe", "İnci Pastanesi", "inşaat Ltd", "Ahmet Usta", "5 Yıldız Otel",
                           "Ğüzel"})
        isletmeEkle(QString::fromUtf8(ad));
    ogrenciEkle(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Ahmet Usta"));
    const auto adlar = [](const QList<IsletmeListeSatiri>& liste) {
        QStringList sonuc;
        for (const IsletmeListeSatiri& s : liste)
            sonuc << s.ad;
        return sonuc;
    };
    EXPECT_EQ(adlar(IsletmeListesi(QStringLiteral("I"), false)),
              (QStringList{QStringLiteral("ılgın Kafe"), QStringLiteral("Işık Cam")}));
    EXPECT_EQ(adlar(IsletmeListesi(QStringLiteral("İ"), false)),
              (QStringList{QStringLiteral("İnci Pastanesi"), QStringLiteral("inşaat Ltd")}));
    // The star tab applies no letter filter, so the name that starts with a digit is among the
    // seven. With true as the second argument, only the workplace that has a student remains.
    EXPECT_EQ(IsletmeListesi(QStringLiteral("*"), false).size(), 7);
    EXPECT_EQ(adlar(IsletmeListesi(QStringLiteral("*"), true)), QStringList{QStringLiteral("Ahmet Usta")});
}

}  // namespace
}  // namespace nuvri::test::isletme
