/*
 * Remembers the working context when constructed, moves it to other schools on request and puts it
 * back at the end. All of it works on the shared oturum() and the shared open databases, so other
 * code that reads them sees the switch too. Several OkulaGec calls may follow one another without
 * a GeriDon between them, because the remembered values are taken only in the constructor.
 */
#include "core/startup/OkulGecisi.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/ResimKlasorleri.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

namespace nuvri {

namespace {

// " 2" and "02" name the same school as "2": its year database is OG2<year>.MDB.
QString okulNumarasi(const QString& okulNo)
{
    const QString no = okulNo.trimmed();
    bool sayi = false;
    const int deger = no.toInt(&sayi);
    return sayi ? QString::number(deger) : no;
}

} // namespace

OkulGecisi::OkulGecisi()
{
    const OturumBilgisi& o = oturum();
    m_okulNo = o.gOkulNo;
    m_okulAdi = o.gOkulAdi;
    m_dersYili = o.gDersYili;
    m_ogrenciResimYolu = o.gOgrenciResimYolu;
    m_islemYili = o.gIslemYili;
    m_islemAyi = o.gIslemAyi;
    m_islemAySirasi = o.gIslemAySirasi;
}

OkulGecisi::~OkulGecisi()
{
    // Without an earlier GeriDon the databases are reopened here even when no OkulaGec succeeded.
    if (m_geriDonuldu)
        return;
    QString neden;
    try {
        GeriDon();
        return;
    } catch (const db::Error& e) {
        neden = e.message();
    } catch (const std::exception& e) {
        neden = QString::fromLocal8Bit(e.what());
    }
    ui::messageBox(
        QStringLiteral("Çalışılan okulun ayarları yeniden okunamadı. İşleme devam etmeden "
                       "önce okulu yeniden seçiniz.\n%1")
            .arg(neden),
        ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

bool OkulGecisi::YilVeritabaniVar(const QString& okulNo, const QString& dersYili)
{
    return QFileInfo::exists(YilVeritabaniYolu(okulNumarasi(okulNo), dersYili.trimmed()));
}

bool OkulGecisi::OkulaGec(const QString& okulNo, const QString& dersYili, Acilis acilis)
{
    const QString no = okulNumarasi(okulNo);
    // An empty year means the context's current one, which after an earlier switch is that
    // switch's year, not necessarily the user's.
    const QString yil = dersYili.trimmed().isEmpty() ? oturum().gDersYili : dersYili.trimmed();
    // This check comes before the first change, so a false return leaves the context and the
    // databases as they were.
    if (no.isEmpty() || !YilVeritabaniVar(no, yil))
        return false;

    OturumBilgisi& o = oturum();
    o.gOkulNo = no;
    o.gDersYili = yil;
    o.gOgrenciResimYolu = OgrenciResimYolu(no, yil);
    // Kurum.mdb is the same file for every school: its idle connection stays open.
    VeritabaniYenidenAc(acilis == Acilis::Hepsi ? OrtakKayitKumeleri::Acilir
                                                : OrtakKayitKumeleri::Acilmaz);
    if (acikVeritabanlari().gKurumDb) {
        const QString ad = OkulListesi(kurumDb(), yil).value(no.toInt());
        if (!ad.isEmpty())
            o.gOkulAdi = ad;
    }
    if (acilis == Acilis::Hepsi)
        SabitBilgileriYukle();
    return true;
}

void OkulGecisi::GeriDon()
{
    if (m_geriDonuldu)
        return;
    // Set before the work: if the reload below throws, the destructor does not try it a second
    // time.
    m_geriDonuldu = true;
    OturumBilgisi& o = oturum();
    o.gOkulNo = m_okulNo;
    o.gOkulAdi = m_okulAdi;
    o.gDersYili = m_dersYili;
    o.gOgrenciResimYolu = m_ogrenciResimYolu;
    o.gIslemYili = m_islemYili;
    o.gIslemAyi = m_islemAyi;
    o.gIslemAySirasi = m_islemAySirasi;
    // The databases are opened by the restored context, so this follows the assignments, and the
    // settings are read after it.
    VeritabaniYenidenAc();
    if (!acikVeritabanlari().gOgrenciDb)
        return;
    try {
        SabitBilgileriYukle();
    } catch (...) {
        // Half-read records could still hold the other school's values: none is better.
        kurumAyarlari() = KurumAyarlari{};
        onayBasliklari() = OnayBasliklari{};
        donemAyTablosu().sifirla();
        throw;
    }
}

} // namespace nuvri
