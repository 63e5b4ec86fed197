/*
 * Loads the school settings of the open year database into records shared by the whole program and
 * derives further values from them. SabitBilgileriYukle leads: it empties the settings record,
 * reads one settings row, works out the letterhead line and the working period, then reads the
 * document headings and the month table. The records are function-local statics handed out by
 * reference, so a reload changes what earlier callers already hold. The two calculations touch no
 * shared state and can be called on their own.
 */
#include "core/settings/SabitBilgiler.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DersSaatiTablosu.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"

namespace nuvri {

namespace {

const QString kVarsayilanMeslekKodu = QStringLiteral("9901.02");

QString ikiHane(int sayi)
{
    return QStringLiteral("%1").arg(sayi, 2, 10, QLatin1Char('0'));
}

quint8 bayt(const QVariant& deger)
{
    return static_cast<quint8>(NullToZero(deger));
}

// Uses the first row alone. With an empty table it returns early and `k` keeps the values
// SabitBilgileriYukle has just given it by default construction.
void ayarSatiriniOku(KurumAyarlari& k)
{
    db::Recordset rs = ogrenciDb().openRecordset(QStringLiteral("SELECT * FROM SABIT_BILGILER"),
                                                 db::RecordsetType::Snapshot);
    if (rs.eof())
        return;
    rs.moveFirst();
    const auto alan = [&rs](const char* ad) { return rs.field(QString::fromLatin1(ad)); };
    const auto metin = [&alan](const char* ad) { return NullTrim(alan(ad)); };

    k.gRaporDusumu = metin("SB_Rapor_Dusumu");
    k.gIzinDusumu = metin("SB_Izin_Dusumu");
    k.gSevkDusumu = metin("SB_Sevk_Dusumu");
    k.gKarantinaDusumu = metin("SB_Karantina_Dusumu");
    k.gIsletmeGunleriTarihBazinda = NullToZero(alan("SB_IsletmeGunleriTarihBazinda")) == 1;
    k.gSgkTescilTuru = bayt(alan("SB_Sgk_Tescil_Turu"));
    k.gCalismaAraligi = bayt(alan("SB_CALISMA_ARALIGI"));
    k.gIsletmeGunlerindeSigortaVar = bayt(alan("SB_ISLETME_GUNLERINDE_SIGORTA_VAR"));
    k.gSgkIsletmeOkul = bayt(alan("SB_SGK_ISLETME_OKUL"));

    k.gMudurAdi = metin("SB_Mudur_Adi");
    k.gKoordMudur = metin("SB_Koord_Mudur");
    k.gKoordMudurCepTel = metin("SB_Koord_Mudur_CepTel");
    k.gKurumNumarasi = metin("SB_Kurum_Numarasi");
    k.gIsyeriAraciNo = metin("SB_IsyeriAraciNo");
    // Built after its two parts are read: "123" with an empty gIsyeriAraciNo gives "123000", with
    // "045" it gives "123045".
    k.gKurumNumarasiTam =
        k.gKurumNumarasi + (k.gIsyeriAraciNo.isEmpty() ? QStringLiteral("000") : k.gIsyeriAraciNo);
    k.gVergiNo = metin("SB_VergiNo");
    k.gOkulAdres1 = metin("SB_Okul_Adres1");
    k.gOkulAdres2 = metin("SB_Okul_Adres2");
    k.gIlKodu = metin("SB_il_kodu");
    k.gIlceKodu = metin("SB_ilce_kodu");
    k.gIlAdi = TurkceBuyukHarf(metin("SB_il_adi"));
    k.gIlceAdi = TurkceBuyukHarf(metin("SB_ilce_adi"));
    k.gKurumTel = metin("SB_Kurum_Tel");
    k.gMeslekKodu = metin("SB_MeslekKodu");
    if (k.gMeslekKodu.isEmpty())
        k.gMeslekKodu = kVarsayilanMeslekKodu;
    k.gCsgbIsKolu = static_cast<qint16>(NullToZero(alan("SB_CSGB_IsKolu")));
    k.gSgkOgrenimKodu = static_cast<qint16>(NullToZero(alan("SB_SGK_OGRENIM_KODU")));
}

// The whole record is reset first, so a database without a heading row does not keep the headings
// of the school loaded before. Slot 0 of the arrays is left unused, because the column names count
// from 1.
void basliklariOku(OnayBasliklari& o)
{
    o = OnayBasliklari{};
    db::Recordset rs = ogrenciDb().openRecordset(QStringLiteral("SELECT * FROM BaslikOnay"),
                                                 db::RecordsetType::Snapshot);
    if (rs.eof())
        return;
    rs.moveFirst();
    o.gOnayOkulAdi = NullTrim(rs.field(QStringLiteral("Onay_okuladi")), kirpmadan).toString();
    for (int i = 1; i <= 4; ++i) {
        o.gBaslik[i] = NullTrim(rs.field(QStringLiteral("Baslik%1").arg(i)));
        // The two digits follow each other in the column name: i = 2 and j = 3 read "Onay23".
        for (int j = 1; j <= 3; ++j)
            o.gOnay[i][j] = NullTrim(rs.field(QStringLiteral("Onay%1%2").arg(i).arg(j)));
    }
}

// Each row goes to the position its own AsgariUcret_Sira names, not to its place in the result, so
// a month without a row leaves its slot at the values from sifirla and does not shift the others.
void ayTablosunuOku(DonemAyTablosu& t)
{
    t.sifirla();
    db::Database& db = ogrenciDb();
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM AsgariUcret ORDER BY AsgariUcret_Sira"),
                         db::RecordsetType::Snapshot);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto p = static_cast<int>(NullToZero(rs.field(QStringLiteral("AsgariUcret_Sira"))));
        // Checked before any write because p indexes the arrays: 0 would land in the unused slot,
        // kAySayisi + 1 past the last month.
        if (p < 1 || p > DonemAyTablosu::kAySayisi)
            continue;
        const auto alan = [&rs](const char* ad) {
            return NullToZero(rs.field(QString::fromLatin1(ad)));
        };
        t.gYilKodu[p] = static_cast<qint32>(alan("AsgariUcret_YilKodu"));
        t.gAyKodu[p] = static_cast<qint16>(alan("AsgariUcret_AyKodu"));
        t.gAyAdi[p] = AyAdi(t.gAyKodu[p]);
        t.gAyKilit[p] = NullToFalse(rs.field(QStringLiteral("AsgariUcret_Kilit"))) ? -1 : 0;
        t.gAsgariUcretTutar[p] = alan("AsgariUcret_Tutar");
        t.gAsgariUcretGunluk[p] = alan("AsgariUcret_Gunluk");
        t.gAsgariUcretNet[p] = alan("AsgariUcret_Net");
        t.gKucukIsletmeOdenecekUcretOrani[p] =
            static_cast<quint8>(alan("KucukIsletme_OdenecekUcretOrani"));
        t.gKucukIsletmeDevletKatkisiOrani1[p] =
            static_cast<quint8>(alan("KucukIsletme_DevletKatkisiOrani1"));
        t.gKucukIsletmeDevletKatkisiOrani2[p] =
            static_cast<quint8>(alan("KucukIsletme_DevletKatkisiOrani2"));
        t.gKucukIsletmeOdenecekUcret[p] = alan("KucukIsletme_OdenecekUcret");
        t.gKucukIsletmeDevletKatkisi[p] = alan("KucukIsletme_DevletKatkisi");
        t.gBuyukIsletmeOdenecekUcretOrani[p] =
            static_cast<quint8>(alan("BuyukIsletme_OdenecekUcretOrani"));
        t.gBuyukIsletmeDevletKatkisiOrani1[p] =
            static_cast<quint8>(alan("BuyukIsletme_DevletKatkisiOrani1"));
        t.gBuyukIsletmeDevletKatkisiOrani2[p] =
            static_cast<quint8>(alan("BuyukIsletme_DevletKatkisiOrani2"));
        t.gBuyukIsletmeOdenecekUcret[p] = alan("BuyukIsletme_OdenecekUcret");
        t.gBuyukIsletmeDevletKatkisi[p] = alan("BuyukIsletme_DevletKatkisi");

        const std::vector<QVariantList> takvim =
            db.rows(QStringLiteral("SELECT Takvim_Gun, Takvim_Tatil FROM Sb_Takvim "
                                   "WHERE Takvim_YilKodu = ? AND Takvim_AyKodu = ? LIMIT 1"),
                    {t.gYilKodu[p], t.gAyKodu[p]});
        // A month without a calendar row keeps its amounts and the 31 spaces set by sifirla.
        if (takvim.empty())
            continue;
        // Readers take the day letters by position, so a short stored text is padded.
        if (!NullMu(takvim.front().at(0)))
            t.gTakvimGun[p] = takvim.front().at(0).toString().leftJustified(31, u' ');
        // leftJustified only lengthens: 28 letters get three spaces, and a text over 31 stays
        // whole. A null column leaves the blank month.
        if (!NullMu(takvim.front().at(1)))
            t.gTakvimTatil[p] = takvim.front().at(1).toString().leftJustified(31, u' ');
    }
}

} // namespace

// The four deduction settings are texts, so they start as "False" and not empty; ayarSatiriniOku
// overwrites them when there is a settings row.
KurumAyarlari::KurumAyarlari()
    : gRaporDusumu(QStringLiteral("False")), gIzinDusumu(QStringLiteral("False")),
      gSevkDusumu(QStringLiteral("False")), gKarantinaDusumu(QStringLiteral("False"))
{
}

KurumAyarlari& kurumAyarlari()
{
    static KurumAyarlari kayit;
    return kayit;
}

OnayBasliklari& onayBasliklari()
{
    static OnayBasliklari kayit;
    return kayit;
}

QString bosTakvimMetni()
{
    return QString(31, u' ');
}

DonemAyTablosu::DonemAyTablosu()
{
    sifirla();
}

void DonemAyTablosu::sifirla()
{
    gYilKodu.fill(0);
    gAyKodu.fill(0);
    gAyAdi.fill(QString());
    gAyKilit.fill(0);
    for (auto* tutarlar :
         {&gAsgariUcretTutar, &gAsgariUcretGunluk, &gAsgariUcretNet, &gKucukIsletmeOdenecekUcret,
          &gKucukIsletmeDevletKatkisi, &gBuyukIsletmeOdenecekUcret, &gBuyukIsletmeDevletKatkisi})
        tutarlar->fill(0);
    for (auto* oranlar : {&gKucukIsletmeOdenecekUcretOrani, &gKucukIsletmeDevletKatkisiOrani1,
                          &gKucukIsletmeDevletKatkisiOrani2, &gBuyukIsletmeOdenecekUcretOrani,
                          &gBuyukIsletmeDevletKatkisiOrani1, &gBuyukIsletmeDevletKatkisiOrani2})
        oranlar->fill(0);
    gTakvimGun.fill(bosTakvimMetni());
    gTakvimTatil.fill(bosTakvimMetni());
}

DonemAyTablosu& donemAyTablosu()
{
    static DonemAyTablosu tablo;
    return tablo;
}

CalismaDonemi CalismaDonemiHesapla(int yil, int ay, bool onbestenOnDorde)
{
    CalismaDonemi d;
    // With the 15th as start, positions 1 to 17 give days 15 to 31 and positions 18 to 31 give
    // days 1 to 14. The order is the same for every month, so in a shorter month it still names
    // days such as 31.
    for (int i = 1; i <= 31; ++i)
        d.gunSirasi[i] = static_cast<quint8>(onbestenOnDorde ? (i <= 17 ? i + 14 : i - 17) : i);
    if (ay < 1 || ay > 12 || yil <= 0)
        return d;
    const QString y = QString::number(yil);
    if (onbestenOnDorde) {
        // January reaches back into the year before: month 1 of 2024 runs from "20231215" to
        // "20240114", month 3 from "20240215" to "20240314".
        d.baslangic = ay == 1 ? QString::number(yil - 1) + QStringLiteral("1215")
                              : y + ikiHane(ay - 1) + QStringLiteral("15");
        d.bitis = y + ikiHane(ay) + QStringLiteral("14");
    } else {
        d.baslangic = y + ikiHane(ay) + QStringLiteral("01");
        d.bitis = y + ikiHane(ay) + ikiHane(AyGunSayisi(yil, static_cast<qint16>(ay)));
    }
    return d;
}

// The test runs on a trimmed copy in capitals, but the names are returned as given. District
// "MERKEZ" under "ANKARA" gives "ANKARA" with VALİLİĞİ; "ÇANKAYA" gives "ÇANKAYA/ANKARA" with
// KAYMAKAMLIĞI.
IlIlceYazisi IlIlceYazisiHesapla(const QString& ilAdi, const QString& ilceAdi)
{
    const QString ilce = TurkceBuyukHarf(ilceAdi.trimmed());
    if (ilce.isEmpty() || ilce == QStringLiteral("MERKEZ") || ilce == QStringLiteral("BÜYÜKŞEHİR"))
        return {ilAdi, QStringLiteral("VALİLİĞİ")};
    return {ilceAdi + QStringLiteral("/") + ilAdi, QStringLiteral("KAYMAKAMLIĞI")};
}

void SabitBilgileriYukle()
{
    const OturumBilgisi& o = oturum();

    KurumAyarlari& k = kurumAyarlari();
    k = KurumAyarlari{};
    // Cleared ahead of the first query, so that when a read fails RaporOkulAdi falls back to the
    // school name of the session and not to the heading of the previous database.
    onayBasliklari().gOnayOkulAdi.clear();
    ayarSatiriniOku(k);

    const IlIlceYazisi yazi = IlIlceYazisiHesapla(k.gIlAdi, k.gIlceAdi);
    k.gIlIlceYazisi = yazi.yer;
    k.gMakamYazisi = yazi.makam;

    // Any gCalismaAraligi other than 0 selects the period from the 15th to the 14th. It comes from
    // the settings row, so that row has to be read first.
    const CalismaDonemi donem =
        CalismaDonemiHesapla(o.gIslemYili, o.gIslemAyi, k.gCalismaAraligi != 0);
    k.gIslemDonemiBaslangic = donem.baslangic;
    k.gIslemDonemiBitis = donem.bitis;
    k.gGunSirasi = donem.gunSirasi;

    basliklariOku(onayBasliklari());
    ayTablosunuOku(donemAyTablosu());

    dersSaatiTablosu().gDersSaatiSayisi = DersSaatiTablosu::kEnFazlaDersSaati;
    oturum().gIslemAySirasi = AsgariUcretSiraBul(o.gIslemYili, static_cast<qint16>(o.gIslemAyi));

    GorevSaatleriniOku(
        DosyaYoluHarfDuyarsiz(o.gProgramYolu, QString::fromUtf16(kGorevSaatleriDosyasi)));
}

// Blankness is judged on a trimmed copy, while the name goes out with its spaces as stored.
QString RaporOkulAdi()
{
    const QString ad = onayBasliklari().gOnayOkulAdi;
    return ad.trimmed().isEmpty() ? oturum().gOkulAdi : ad;
}

} // namespace nuvri
