#include "jobnotice/sgk/GomuluSorgu.h"

#include "jobnotice/tektek/TekTekIslemleri.h"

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
    cevap.sicilNo = sonuc.satir.mid(9, 4) + sonuc.satir.left(9);
    karsilastir(cevap.renk, kayitliTarih, cevap.tarih);
    karsilastir(cevap.renk, kayitliSicil, cevap.sicilNo);
    return cevap;
}

}  // namespace nuvri::sigortakiti
