// The contract window's computations.
#include "contracts/contract/SozlesmeBilgileri.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/lib/AmountWords.h"
#include "core/lib/IniFiles.h"
#include "core/lib/MoneyHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

namespace nuvri {

// Turns the contract window's inputs into wages, grid rows, stored text and the page order of a
// print. The minimum wage of the list date feeds OgrenciyeOdenecekUcret, whose amount and words
// become two cells of the row SozlesmeOgrenciHucreleri builds. The social-rights text goes to and
// from an ini file under one shared section and key. The relationship test and the page order
// depend on their arguments alone.
double SozlesmeAsgariUcreti(const QString& listeTarihi)
{
    if (listeTarihi.size() != 10)
        return 0;
    // Cut by position: "15.09.2024" gives year 2024 and month 9. Parts that are not numbers become
    // 0 and still go to the lookup.
    const qint32 yil = listeTarihi.right(4).toInt();
    const qint16 ay = static_cast<qint16>(listeTarihi.mid(3, 2).toInt());
    return donemAyTablosu().gAsgariUcretTutar.at(AsgariUcretSiraBul(yil, ay));
}

// With a wage of 20002.50 and "30" the share is 6000.75, so tutar is "6.000,75" and the words are
// made from "6000,75".
OgrenciUcreti OgrenciyeOdenecekUcret(double asgariUcret, const QString& yuzde)
{
    QString sayi = yuzde.trimmed();
    sayi.replace(u',', u'.');
    bool tamam = false;
    const double oran = sayi.toDouble(&tamam);
    if (!tamam)
        return {};
    const double tutar = IkiHaneYuvarla(asgariUcret * oran / 100.0);
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    OgrenciUcreti sonuc;
    sonuc.tutar = tr.toString(tutar, 'f', 2);
    // Exactly 1,000,000 still takes this branch. The amount is formatted again without group
    // points for the words, keeping the Turkish decimal comma; the other branch passes a decimal
    // point instead.
    if (tutar <= 1000000) {
        tr.setNumberOptions(QLocale::OmitGroupSeparator);
        sonuc.yazi = YaziyaCevirKr(tr.toString(tutar, 'f', 2));
    } else {
        sonuc.yazi = YaziyaCevir(QString::number(tutar, 'f', 2));
    }
    return sonuc;
}

QStringList SozlesmeOgrenciHucreleri(const db::Recordset& rs, double asgariUcret,
                                     const QString& yuzde)
{
    const auto alan = [&rs](const char* ad) { return NullTrim(rs.field(QString::fromLatin1(ad))); };
    const OgrenciUcreti ucret = rs.field(QStringLiteral("ogr_yasi")).isNull()
                                    ? OgrenciUcreti{}
                                    : OgrenciyeOdenecekUcret(asgariUcret, yuzde);
    // The order is fixed, because the page handlers read cells by position counted from 1:
    // hucre(2) is the number, hucre(9) the workplace and hucre(13) the parent. Inserting a cell
    // would shift what they print.
    return {QStringLiteral("0"),
            alan("Ogr_Numarasi"),
            alan("Ogr_Adi"),
            alan("ogr_soyadi"),
            alan("ogr_yasi"),
            alan("ogr_sinif"),
            QString(),
            AlanDalMetni(rs.field(QStringLiteral("ogr_bolum_adi")),
                         rs.field(QStringLiteral("ogr_dali"))),
            alan("ogr_calistigi_isyerinin_adi"),
            QString(),
            ucret.tutar,
            ucret.yazi,
            (alan("Ogr_Veli_Adi") + u' ' + alan("Ogr_Veli_Soyadi")).trimmed(),
            alan("Ogr_Ibanno")};
}

namespace {

// Reading and writing both take the section and key from these two functions; a change in one
// place only would make the stored text unfindable.
const QString& sosyalHaklarBolumu()
{
    static const QString b = QStringLiteral("Sözleşme");
    return b;
}

const QString& sosyalHaklarAnahtari()
{
    static const QString a = QStringLiteral("Sosyal Haklar");
    return a;
}

} // namespace

QString SosyalHaklarDosyasi()
{
    return QDir(oturum().gProgramYolu).filePath(QStringLiteral("SozlesmeSosyalHaklar.ini"));
}

QString SosyalHaklariOku()
{
    return INI_Oku(SosyalHaklarDosyasi(), sosyalHaklarBolumu(), sosyalHaklarAnahtari());
}

bool SosyalHaklariYaz(const QString& metin)
{
    // The pair \r\n is tried first, so a Windows line break becomes one blank and not two. The
    // Unicode line and paragraph separators count as breaks too.
    static const QRegularExpression satirSonu(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    QString tekSatir = metin;
    tekSatir.replace(satirSonu, QStringLiteral(" "));
    // Trimming comes after the replacement, so breaks at either end of the text leave no blank
    // behind.
    return INI_Yaz(SosyalHaklarDosyasi(), sosyalHaklarBolumu(), sosyalHaklarAnahtari(),
                   tekSatir.trimmed());
}

VeliYakinligi VeliYakinligiBul(const QString& yakinlik)
{
    // Turkish upper-casing turns i into İ and ı into I, so the capitals searched for below must be
    // spelled the Turkish way.
    const QString buyuk = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(yakinlik);
    // Must come before the two short tests: "BABAANNE" contains both "AN" and "BA" and would
    // otherwise be taken for the mother.
    for (const char* buyukEbeveyn : {"ANNEANNE", "BABAANNE", "BÜYÜK"})
        if (buyuk.contains(QString::fromUtf8(buyukEbeveyn)))
            return VeliYakinligi::Diger;
    if (buyuk.contains(QLatin1String("AN")))
        return VeliYakinligi::Anne;
    if (buyuk.contains(QLatin1String("BA")))
        return VeliYakinligi::Baba;
    return VeliYakinligi::Diger;
}

// Front and back with six back pages gives eight layouts: the front, five common back pages, the
// sixth back page and the approval page. The single-page back gives three. The page numbers that
// Ar_Sozlesme_Imza prints rest on these totals.
QList<SozlesmeSayfasi> SozlesmeSayfaSirasi(const SozlesmeSecenekleri& s)
{
    const bool tek = s.arka == ArkaYuzBicimi::TekSayfa;
    QList<SozlesmeSayfasi> sayfalar;
    if (s.yuz != SozlesmeYuzu::Arka)
        sayfalar << SozlesmeSayfasi{SozlesmeSayfasi::Ogrenci, QStringLiteral("Ar_Sozlesme_OnYuz")};
    if (s.yuz != SozlesmeYuzu::On) {
        if (tek) {
            sayfalar << SozlesmeSayfasi{SozlesmeSayfasi::Ortak,
                                        s.yazStaji
                                            ? QStringLiteral("Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji")
                                            : QStringLiteral("Ar_Sozlesme_ArkaYuz_TekSayfa")};
        } else {
            for (int i = 1; i <= 5; ++i)
                sayfalar << SozlesmeSayfasi{SozlesmeSayfasi::Ortak,
                                            QStringLiteral("Ar_Sozlesme_ArkaYuz_%1").arg(i)};
            // The last back page carries the student's signature block, unless the summer
            // page (the same for everyone) stands in its place.
            sayfalar << (s.yazStaji ? SozlesmeSayfasi{SozlesmeSayfasi::Ortak,
                                                      QStringLiteral("Ar_Sozlesme_ArkaYuz_6_YazStaji")}
                                    : SozlesmeSayfasi{SozlesmeSayfasi::Ogrenci,
                                                      QStringLiteral("Ar_Sozlesme_ArkaYuz_6")});
        }
    }
    // The approval page belongs to the front choice, yet it is added after the back pages so that
    // it closes the set.
    if (s.yuz != SozlesmeYuzu::Arka)
        sayfalar << SozlesmeSayfasi{SozlesmeSayfasi::Ogrenci,
                                    tek ? QStringLiteral("Ar_Sozlesme_Onay_TekSayfa")
                                        : QStringLiteral("Ar_Sozlesme_Onay")};
    // The blank has no layout name, which is why duzenler() skips it.
    if (s.yuz == SozlesmeYuzu::OnVeArka && s.bosSayfa)
        sayfalar << SozlesmeSayfasi{SozlesmeSayfasi::Bos, QString()};
    return sayfalar;
}

} // namespace nuvri
