/*
 * Fetches SGK's answer page for one identity number and turns the text of such a page into values
 * and a colour. The two halves are separate: SorguSayfasiniKaydet returns the text, and
 * GomuluCevabiOku judges whatever text it is handed, within the line limit from CevapSatirSiniri.
 * While the values are compared, the colour only moves from black through blue to red.
 */
#include "jobnotice/sgk/GomuluSorgu.h"

#include "core/startup/OturumBilgisi.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"
#include "jobnotice/tektek/TekTekIslemleri.h"

#include <QDir>
#include <QSaveFile>

namespace nuvri::sigortakiti {

namespace {

// Blue only where nothing has been found to differ.
void karsilastir(CevapRengi& renk, const QString& kayitli, const QString& bulunan)
{
    const QString k = kayitli.trimmed();
    if (k.isEmpty()) {
        if (renk != CevapRengi::Kirmizi)
            renk = CevapRengi::Mavi;
    } else if (k != bulunan) {
        renk = CevapRengi::Kirmizi;
    }
}

}  // namespace

std::optional<QString> SorguSayfasiniKaydet(browser::WebBrowser& web, bool giris, const QString& tc)
{
    tektek::KontrolSonucu okunan;
    QString metin;
    if (tektek::SorguSayfasiniOku(web, tektek::SgkAdresi(), giris, tc, okunan, &metin) != tektek::AdimSonucu::Dolduruldu)
        return std::nullopt;
    // QSaveFile replaces HTML.ini only on commit, so a failed write leaves the earlier copy. The
    // text is returned either way.
    QSaveFile dosya(QDir(oturum().gProgramYolu).filePath(QStringLiteral("HTML.ini")));
    if (dosya.open(QIODevice::WriteOnly)) {
        dosya.write(metin.toUtf8());
        dosya.commit();
    }
    return metin;
}

QColor CevapRengiRengi(CevapRengi renk)
{
    switch (renk) {
    case CevapRengi::Mavi:
        return QColor(0, 0, 255);
    case CevapRengi::Kirmizi:
        return QColor(255, 0, 0);
    case CevapRengi::Siyah:
        break;
    }
    return QColor(0, 0, 0);
}

int CevapSatirSiniri(bool giris)
{
    return giris ? 28 : 33;
}

GomuluCevap GomuluCevabiOku(const QString& sayfaMetni, int satirSiniri, const QString& kayitliTarih,
                            const QString& kayitliSicil)
{
    const tektek::KontrolSonucu sonuc = tektek::KontrolSonucunuOku(sayfaMetni, satirSiniri);
    GomuluCevap cevap;
    // A missing record is red with okundu false; a record that could not be read keeps the default
    // black.
    if (!sonuc.kayitVar) {
        cevap.renk = CevapRengi::Kirmizi;
        return cevap;
    }
    if (!sonuc.okundu)
        return cevap;
    cevap.okundu = true;
    cevap.tarih = sonuc.tarih;
    cevap.evrakTarihi = sonuc.evrakTarihi;
    cevap.evrakSayisi = sonuc.evrakSayisi;
    // For example, 1234567890123 becomes 0123123456789.
    cevap.sicilNo = sonuc.satir.mid(9, 4) + sonuc.satir.left(9);
    karsilastir(cevap.renk, kayitliTarih, cevap.tarih);
    karsilastir(cevap.renk, kayitliSicil, cevap.sicilNo);
    return cevap;
}

}  // namespace nuvri::sigortakiti
