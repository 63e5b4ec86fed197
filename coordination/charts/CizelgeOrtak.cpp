// What the duty charts and lists share.
#include "coordination/charts/CizelgeOrtak.h"

#include "coordination/duty/GorevTablosu.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/AsgariUcret.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

#include <memory>

namespace nuvri {

QStringList BosSatir(int kolonSayisi)
{
    QStringList satir;
    satir.reserve(kolonSayisi);
    for (int i = 0; i < kolonSayisi; ++i)
        satir << QString();
    return satir;
}

// value() gives an empty text for an index outside the list, so column 0 (index -1) or one past
// the end is allowed here.
QString Hucre(const QStringList& satir, int kolon)
{
    return satir.value(kolon - 1);
}

// `kolon` must be at least 1. Writing column 5 of a row of two cells adds three empty ones and
// then fills index 4.
void HucreYaz(QStringList& satir, int kolon, const QString& metin)
{
    while (satir.size() < kolon)
        satir << QString();
    satir[kolon - 1] = metin;
}

QString SifirsizSayi(int sayi)
{
    return sayi == 0 ? QString() : QString::number(sayi);
}

HaftaSaatleri GorevSatiriSaatleri(const GorevSatiri& satir)
{
    HaftaSaatleri saatler{};
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        saatler[static_cast<size_t>(gun)] = DersSaatiSay(satir.programSaati[static_cast<size_t>(gun)]);
    return saatler;
}

int HaftaToplami(const HaftaSaatleri& saatler)
{
    int toplam = 0;
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        toplam += saatler[static_cast<size_t>(gun)];
    return toplam;
}

QString GunlerMetni(const HaftaSaatleri& saatler, const QStringList& kisaAdlar)
{
    QStringList parcalar;
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        if (saatler[static_cast<size_t>(gun)] > 0)
            parcalar << QStringLiteral("%1(%2)").arg(kisaAdlar.value(gun - 1)).arg(saatler[static_cast<size_t>(gun)]);
    return parcalar.join(u' ');
}

// Names that compare equal in the Turkish order are one key of the map, so a lookup follows the
// collation and not the exact characters.
bool OgretmenAlanlari::TurkceSira::operator()(const QString& a, const QString& b) const
{
    return db::compareTurkish(a, b) < 0;
}

namespace {

// The line break keeps the parts apart: "Ali Can" with "Öz" and "Ali" with "Can Öz" stay two keys.
QString adAnahtari(const QString& ad, const QString& soyad)
{
    return ad.trimmed() + QLatin1Char('\n') + soyad.trimmed();
}

}  // namespace

OgretmenAlanlari::OgretmenAlanlari(db::Database& db)
{
    // The rows come in rowid order and try_emplace keeps an entry that is already there, so the
    // earliest row decides the field of a teacher listed twice.
    for (const QVariantList& s : db.rows(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                                        "KO_ogretmen_bolum_adi FROM KoordinatorBilgisi ORDER BY rowid")))
        m_alanlar.try_emplace(adAnahtari(NullTrim(s.value(0)), NullTrim(s.value(1))), NullTrim(s.value(2)));
}

QString OgretmenAlanlari::bul(const QString& ad, const QString& soyad) const
{
    const auto a = m_alanlar.find(adAnahtari(ad, soyad));
    return a == m_alanlar.end() ? QString() : a->second;
}

std::optional<TakvimGunu> TakvimGunuOku(const QDate& gun, DersSaatiTablosu& dersSaatleri)
{
    // This check has to come before AsgariUcretSiraBul, whose result is used below as an index
    // without a further test.
    if (!gun.isValid() || !AyTablodaVarMi(gun.year(), static_cast<qint16>(gun.month())))
        return std::nullopt;
    const DonemAyTablosu& aylar = donemAyTablosu();
    const auto p = static_cast<size_t>(AsgariUcretSiraBul(gun.year(), static_cast<qint16>(gun.month())));
    // The month's text holds one character per day, so the 15th is read at position 14.
    const QString tatil = aylar.gTakvimTatil[p].mid(gun.day() - 1, 1);
    // "X" (no such day) and a blank give no weekday.
    const int haftaGunu = aylar.gTakvimGun[p].mid(gun.day() - 1, 1).toInt();
    TakvimGunu g;
    g.haftaGunu = haftaGunu >= 1 && haftaGunu <= kHaftaGunSayisi ? haftaGunu : 0;
    // TatilGunuMu gets the table by reference and stands first in the condition, so it runs even
    // for a day without a weekday. The period count is read from the same table after that call;
    // keep this order.
    g.calisilir = !TatilGunuMu(tatil, false, dersSaatleri) && g.haftaGunu > 0;
    g.dersSayisi = dersSaatleri.gGunDersSayisi;
    return g;
}

std::optional<QDate> OkulYiliDisindakiAy(const QDate& baslangic, const QDate& bitis)
{
    if (!baslangic.isValid())
        return std::nullopt;
    const QDate son = bitis.isValid() && bitis > baslangic ? bitis : baslangic;
    // Stepping from the first of the month reaches the last month too: 20 September to 5 November
    // checks 1 September, 1 October and 1 November, while steps from the 20th would pass 5
    // November without testing that month.
    for (QDate ay(baslangic.year(), baslangic.month(), 1); ay <= son; ay = ay.addMonths(1))
        if (!AyTablodaVarMi(ay.year(), static_cast<qint16>(ay.month())))
            return ay;
    return std::nullopt;
}

QList<QDate> AralikGunleri(const QDate& baslangic, const QDate& bitis)
{
    QList<QDate> gunler;
    if (!baslangic.isValid())
        return gunler;
    gunler << baslangic;
    // An invalid end gives the start day alone, as does an end before the start.
    for (QDate d = baslangic.addDays(1); bitis.isValid() && d <= bitis; d = d.addDays(1))
        gunler << d;
    return gunler;
}

std::optional<std::pair<int, int>> IsaretliDonemler(const QString& maske, int donemSayisi)
{
    if (!MaskeMi(maske))
        return std::nullopt;
    const QString m = maske.trimmed();
    int ilk = 0;
    int son = 0;
    // Marks past `donemSayisi` are not seen and gaps are not reported: with periods 2, 5 and 9
    // marked and 8 periods asked for, the result is (2, 5).
    for (int p = 1; p <= std::min(donemSayisi, kMaskeUzunlugu); ++p) {
        if (!DonemIsaretli(m, p))
            continue;
        if (ilk == 0)
            ilk = p;
        son = p;
    }
    if (ilk == 0)
        return std::nullopt;
    return std::make_pair(ilk, son);
}

report::Layout CizelgeDuzeni(const QString& ad)
{
    return GomuluRaporDuzeni(QStringLiteral("coordination"), ad);
}

void RaporAlani(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

void SatirAlanlariniYaz(report::Report& rapor, const QStringList& satir, std::initializer_list<AlanKolonu> alanlar)
{
    // A row too short for a listed column gives an empty text, so the control is cleared and does
    // not keep the value of the row before.
    for (const AlanKolonu& a : alanlar)
        RaporAlani(rapor, QString::fromLatin1(a.alan), Hucre(satir, a.kolon));
}

report::Document CizelgeSayfalari(const QString& duzen, report::ReportHandler& isleyici)
{
    report::Report rapor(CizelgeDuzeni(duzen), &isleyici);
    return rapor.run();
}

void CizelgeOnizle(const QString& duzen, report::ReportHandler& isleyici, const QString& disaAktarmaAdi,
                   QWidget* sahip)
{
    // Declared outside the try, so that the catch covers only the reading of the layout and the
    // building of the report, and the report lives until the preview returns.
    std::unique_ptr<report::Report> rapor;
    try {
        rapor = std::make_unique<report::Report>(CizelgeDuzeni(duzen), &isleyici);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
        return;
    }
    RaporuOnizle(*rapor, &isleyici, disaAktarmaAdi, sahip);
}

}  // namespace nuvri
