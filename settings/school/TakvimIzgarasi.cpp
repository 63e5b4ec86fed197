#include "settings/school/TakvimIzgarasi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/startup/Yetkiler.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/OkulAyarHatasi.h"

#include <QDate>

namespace nuvri {

namespace {

constexpr QChar kBos{};

// The weekend letter of a day, or a null character for a weekday or a day that is no date.
QChar haftaSonuHarfi(const TakvimAyi& ay, int gun)
{
    const QDate tarih(ay.yil, ay.ay, gun);
    if (!tarih.isValid())
        return kBos;
    if (tarih.dayOfWeek() == 6)
        return u'C';
    if (tarih.dayOfWeek() == 7)
        return u'P';
    return kBos;
}

// Enter, F7 and F8: a weekday toggles the letter, a weekend day still showing its weekend
// letter takes it, any other weekend day gets its weekend letter back.
void isaretleVeyaKaldir(TakvimAyi& ay, int gun, QChar harf)
{
    QChar& kod = ay.kod[gun];
    const QChar haftaSonu = haftaSonuHarfi(ay, gun);
    if (haftaSonu.isNull()) {
        if (kod.isNull())
            kod = harf;
        else if (kod == harf)
            kod = kBos;
        return;
    }
    if (kod == u'C' || kod == u'P')
        kod = harf;
    else
        kod = haftaSonu;
}

} // namespace

std::optional<TakvimIslemi> TakvimTusIslemi(int tus, const QString& metin)
{
    switch (tus) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TakvimIslemi::Tatil;
    case Qt::Key_F7:
        return TakvimIslemi::YarimGun;
    case Qt::Key_F8:
        return TakvimIslemi::Idari;
    case Qt::Key_F9:
        return TakvimIslemi::Somestir;
    case Qt::Key_Space:
        return TakvimIslemi::Sil;
    default:
        break;
    }
    if (metin.size() != 1)
        return std::nullopt;
    switch (metin.at(0).unicode()) {
    case u'T':
    case u't':
        return TakvimIslemi::Tatil;
    case u'Y':
    case u'y':
        return TakvimIslemi::YarimGun;
    case u'I':
    case u'i':
    case u'ı':
    case u'İ':
        return TakvimIslemi::Idari;
    case u'S':
    case u's':
        return TakvimIslemi::Somestir;
    case u'B':
    case u'b':
        return TakvimIslemi::TamSil;
    case u'C':
    case u'c':
    case u'P':
    case u'p':
        return TakvimIslemi::HaftaSonu;
    default:
        return std::nullopt;
    }
}

bool TakvimYazilanKarakter(int tus, const QString& metin)
{
    return !metin.isEmpty() && metin.at(0).isPrint() && tus != Qt::Key_Tab;
}

void TakvimGunIsle(TakvimAyi& ay, int gun, TakvimIslemi islem)
{
    if (gun < 1 || gun > 31)
        return;
    QChar& kod = ay.kod[gun];
    const bool kilitli = ay.kilitli[gun];
    switch (islem) {
    case TakvimIslemi::Tatil:
    case TakvimIslemi::Idari:
    case TakvimIslemi::YarimGun:
        if (!kilitli) {
            const QChar harf = islem == TakvimIslemi::Tatil   ? u'T'
                               : islem == TakvimIslemi::Idari ? u'I'
                                                              : u'Y';
            isaretleVeyaKaldir(ay, gun, harf);
        }
        break;
    case TakvimIslemi::Somestir:
        if (!kilitli)
            kod = u'S';
        break;
    case TakvimIslemi::Sil:
        if (kod != u'X')
            kod = kBos;
        break;
    case TakvimIslemi::TamSil:
        kod = kBos;
        break;
    case TakvimIslemi::HaftaSonu:
        if (!kilitli) {
            if (const QChar h = haftaSonuHarfi(ay, gun); !h.isNull())
                kod = h;
        }
        break;
    }
}

TakvimHucresi TakvimSonrakiGun(TakvimHucresi h, int satirSayisi)
{
    if (h.gun < 31)
        return {h.satir, h.gun + 1};
    return {h.satir >= satirSayisi ? 1 : h.satir + 1, 1};
}

QString TakvimTarihMetni(const TakvimAyi& ay, int gun)
{
    if (gun < 1 || gun > 31 || ay.kilitli[gun] || ay.yil <= 0)
        return QString();
    const QDate tarih(ay.yil, ay.ay, gun);
    if (!tarih.isValid())
        return QString();
    return tarih.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" / ") + GunAdi(tarih);
}

QColor TakvimKodRengi(QChar kod, bool kilitli)
{
    if (kilitli)
        return kTakvimKilitRengi;
    switch (kod.unicode()) {
    case u'C':
    case u'P':
    case u'T':
        return QColor(255, 0, 0);
    case u'Y':
        return QColor(0, 0, 255);
    case u'I':
        return QColor(0, 255, 0);
    case u'S':
        return QColor(255, 0, 255);
    default:
        return QColor(255, 255, 255);
    }
}

QString TakvimBasligi(const QString& dersYili)
{
    return dersYili + QStringLiteral(" DERS YILI ÇALIŞMA TAKVİMİ ");
}

QString TakvimAyEtiketi(const DonemAyTablosu& aylar, int satir)
{
    return QString::number(aylar.gYilKodu[satir]) + QStringLiteral("-") + aylar.gAyAdi[satir];
}

bool TakvimKaydetYetkili(const TakvimTablosu& takvim)
{
    if (!YazmaHakkiKontrol())
        return false;
    try {
        ui::BusyCursor kum;
        TakvimKaydet(takvim);
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Çalışma takviminin kaydı"), e);
        return false;
    }
    return true;
}

} // namespace nuvri
