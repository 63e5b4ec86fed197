// The summer-internship request letter's settings and layout.
#include "students/documents/StajTalepFormu.h"

#include "core/lib/Cp1254.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace nuvri {

namespace {

// Keeps the request letter's settings in a small text file and prints them with the ticked
// workplaces. The file has no keys: a value is known by its line position, so
// StajTalepAyarlariniOku and StajTalepAyarlariniYaz must agree on order, date format and the
// Cp1254 encoding. The layout works on its own Girdiler object. reportStart writes the values
// common to the letters, and satiriDoldur adds the workplace and the list of fields.
const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

} // namespace

StajTalepAyarlari VarsayilanStajTalepAyarlari()
{
    const QDate bugun = QDate::currentDate();
    return {
        bugun, bugun, bugun, QStringLiteral("126"), QString(), QStringLiteral("Staj Kontenjanı")};
}

QString StajTalepDosyasi()
{
    return QDir(oturum().gProgramYolu).filePath(QStringLiteral("STAJ_TALEP.TXT"));
}

void StajTalepAyarlariniOku(StajTalepAyarlari& ayar)
{
    const StajTalepAyarlari varsayilan = VarsayilanStajTalepAyarlari();
    const QString yol = StajTalepDosyasi();
    if (!QFile::exists(yol)) {
        ayar = varsayilan;
        // The writer's result is not checked here: if the file could not be created, the open
        // below fails and the defaults stay in place.
        StajTalepAyarlariniYaz(ayar);
    }
    QFile dosya(yol);
    // The isFile test turns away a folder that happens to bear the file's name.
    if (!QFileInfo(yol).isFile() || !dosya.open(QIODevice::ReadOnly)) {
        // Nothing to read: the window shows the defaults.
        ayar = varsayilan;
        return;
    }
    // Splitting at LF and then cutting a trailing CR accepts files with either line ending.
    QStringList satirlar = fromCp1254(dosya.readAll()).split(QLatin1Char('\n'));
    for (QString& s : satirlar)
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    // Both helpers hold the list by reference, so they see it after the empty last piece is
    // removed below. An empty file thus ends with no lines and takes the six defaults. A line such
    // as "31.02.2025" is no valid date and leaves the target untouched.
    const auto tarih = [&satirlar](int i, QDate& hedef, const QDate& yoksa) {
        if (i >= satirlar.size()) {
            hedef = yoksa;
            return;
        }
        if (const QDate d = QDate::fromString(satirlar.at(i).trimmed(), kTarihBicimi); d.isValid())
            hedef = d;
    };
    // A blank line counts as a stored value and empties the text; the default is used only when
    // the line does not exist.
    const auto metin = [&satirlar](int i, QString& hedef, const QString& yoksa) {
        hedef = i < satirlar.size() ? satirlar.at(i).trimmed() : yoksa;
    };
    // A file ended by CR LF splits into one more, empty, piece: the six lines are 0 to 5.
    if (!satirlar.isEmpty() && satirlar.constLast().isEmpty())
        satirlar.removeLast();
    tarih(0, ayar.baslama, varsayilan.baslama);
    tarih(1, ayar.bitis, varsayilan.bitis);
    tarih(2, ayar.sonTarih, varsayilan.sonTarih);
    metin(3, ayar.kanunMaddesi, varsayilan.kanunMaddesi);
    metin(4, ayar.sayi, varsayilan.sayi);
    metin(5, ayar.konu, varsayilan.konu);
}

bool StajTalepAyarlariniYaz(const StajTalepAyarlari& ayar)
{
    // This order is the file format: moving an entry means moving its index in
    // StajTalepAyarlariniOku too, and files already saved would then be misread.
    const QStringList satirlar{ayar.baslama.toString(kTarihBicimi),
                               ayar.bitis.toString(kTarihBicimi),
                               ayar.sonTarih.toString(kTarihBicimi),
                               ayar.kanunMaddesi.trimmed(),
                               ayar.sayi.trimmed(),
                               ayar.konu.trimmed()};
    // QSaveFile replaces the old file only at commit, so a failure midway leaves the earlier
    // settings intact. A failed write also makes commit return false, which is why the write call
    // needs no check.
    QSaveFile dosya(StajTalepDosyasi());
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(toCp1254(satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return dosya.commit();
}

QStringList TalepOgretimYillari(const QString& dersYili)
{
    // "2024-2025" gives 2024, so the second entry is built from 2025 and 2026. Text that does not
    // start with a number counts as 0 and yields "1-2".
    const int yil = dersYili.left(4).toInt();
    return {dersYili, QStringLiteral("%1-%2").arg(yil + 1).arg(yil + 2)};
}

AR_Isletme_StajTalepFormu::AR_Isletme_StajTalepFormu(const grid::SpreadGrid& isletmeler,
                                                     Girdiler girdiler)
    : IzgaraBelgeIsleyicisi(isletmeler), m_girdiler(std::move(girdiler))
{
}

void AR_Isletme_StajTalepFormu::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    const auto yaz = [&rapor](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
    };
    const OnayBasliklari& b = onayBasliklari();
    for (int i = 1; i <= 4; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_BASLIK_%1").arg(i), b.gBaslik.at(i));
    const StajTalepAyarlari& a = m_girdiler.ayar;
    yaz("TXT_ONAY1", kurumAyarlari().gMudurAdi);
    yaz("TXT_LISTE_TARIHI", m_girdiler.listeTarihi.toString(kTarihBicimi));
    yaz("TXT_SAYI", a.sayi.trimmed());
    yaz("TXT_KONU", a.konu.trimmed());
    // The stored article has no full stop; "126" prints as "126.".
    yaz("TXT_MADDE", a.kanunMaddesi.trimmed() + QLatin1Char('.'));
    yaz("TXT_OGRETIM_YILI", m_girdiler.ogretimYili);
    yaz("TXT_BASLANGIC_BITIS_TARIHI",
        a.baslama.toString(kTarihBicimi) + QLatin1Char('-') + a.bitis.toString(kTarihBicimi));
    yaz("TXT_SON_TARIH", a.sonTarih.toString(kTarihBicimi));
}

void AR_Isletme_StajTalepFormu::satiriDoldur(report::Report& rapor,
                                             const IsaretliSatirOkuyucu& satir)
{
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISYERI"), satir.hucre(2));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADRES"), satir.hucre(3));
    // Slots beyond the list are written as empty text, not skipped: with three fields, slots 1 to
    // 3 are filled and 4 to 15 cleared. Fields after the fifteenth are not printed. Slots count
    // from 1, the list from 0.
    for (int i = 1; i <= kTalepAlanSiniri; ++i) {
        const bool var = i <= m_girdiler.alanlar.size();
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_SIRA_%1").arg(i),
                      var ? QString::number(i) : QString());
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ALAN_%1").arg(i),
                      var ? m_girdiler.alanlar.at(i - 1) : QString());
    }
}

} // namespace nuvri
