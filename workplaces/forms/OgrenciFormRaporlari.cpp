// The one-student forms' layouts.
#include "workplaces/forms/OgrenciFormRaporlari.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/settings/Aramalar.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"

namespace nuvri {

namespace {

// Fills the two one-page student forms by writing values into named layout fields when the report
// starts. The values come from the record the window handed over and from the school's settings.
// The accident form also looks up the student's row by number for the identity, insurance and
// guardian details, whereas the health letter takes the student's details from the window's record
// alone. Dates from the windows are printed as day, month and year with dots.
QString Noktali(const QDate& tarih)
{
    return tarih.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Blanks around the code are dropped first, so " 1 " gives {true, false} and "2" gives {false,
// true}. "3" is a number but matches neither box, and an empty or non-numeric code fails the
// conversion and returns the default, both false.
CinsiyetKutulari CinsiyetIsaretleri(const QString& cinsiyetKodu)
{
    bool sayi = false;
    const int kod = cinsiyetKodu.trimmed().toInt(&sayi);
    if (!sayi)
        return {};
    return {kod == 1, kod == 2};
}

// Writes the window's values and the settings first, then whatever needs the student's row. The
// name is printed as the window holds it, even when no row is found for the number.
void AR_IsKazasiFormu::reportStart(report::Report& rapor)
{
    const KurumAyarlari& k = kurumAyarlari();
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_TARIH"), Noktali(m_bilgi.tarih));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_DUZENLEME_TARIHI"), Noktali(m_bilgi.tarih));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SAYI"), m_bilgi.sayi);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OKUL_ADI"),
                  RaporOkulAdi() + QLatin1Char('\n') + k.gOkulAdres1 + QLatin1Char(' ') + k.gOkulAdres2);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_IL_ADI"), k.gIlIlceYazisi);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISYERI_SGK_NO"), k.gKurumNumarasi);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_VERGI_NO"), k.gVergiNo);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_TELEFONU"), k.gKurumTel);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_FAKS"), QString());
    // The digit in the field name is the array index, so TXT_ISCI_SAYISI0 takes the total and 1 to
    // 5 take the counts.
    for (int i = 0; i < 6; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISCI_SAYISI%1").arg(i),
                      m_bilgi.isciSayilari[static_cast<size_t>(i)]);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADI_SOYADI"), m_bilgi.adiSoyadi);

    const BelgeOgrencisi o = BelgeOgrencisiBul(m_bilgi.ogrenciNo);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_TCKIMLIK_NO"), o.metin(QStringLiteral("Ogr_Mernis")));
    const CinsiyetKutulari cinsiyet = CinsiyetIsaretleri(o.metin(QStringLiteral("Ogr_Nufus_Cinsiyeti")));
    FormKutusuIsaretle(rapor, QStringLiteral("TXT_ERKEK"), cinsiyet.erkek);
    FormKutusuIsaretle(rapor, QStringLiteral("TXT_KADIN"), cinsiyet.kadin);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_DOGUM_TARIHI"), o.tarih(QStringLiteral("Ogr_nufus_Dogum_tarihi")));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SGK_SICIL_NO"), o.metin(QStringLiteral("Ogr_SSK_No")));
    // The setting gSgkIsletmeOkul decides which start date is printed: the school's insurance
    // start when it is set, the date the student started at the workplace otherwise.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISE_GIRIS_TARIHI"),
                  o.tarih(k.gSgkIsletmeOkul ? QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI")
                                            : QStringLiteral("Ogr_calistigi_ise_giris_tarihi")));
    // Without a student there is no nationality code to turn into a name, so the field is left
    // empty and UyrukAdi is not asked.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_UYRUK"),
                  o.bulundu() ? UyrukAdi(o.metin(QStringLiteral("ogr_nufus_uyrugu"))) : QString());
    // The labels are part of the text, so without this check a student who is not found would
    // still print "Adı Soyadı:" and "Açık Adresi:" with no details. The whole field is left empty
    // instead.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_YAKINI"),
                  o.bulundu() ? QStringLiteral("Adı Soyadı:") + o.metin(QStringLiteral("Ogr_Veli_Adi")) +
                                    QLatin1Char(' ') + o.metin(QStringLiteral("Ogr_Veli_soyadi")) +
                                    QStringLiteral(" / Açık Adresi:") +
                                    o.metin(QStringLiteral("Ogr_Veli_Adresi1")) + QLatin1Char(' ') +
                                    o.metin(QStringLiteral("Ogr_Veli_Adresi2"))
                              : QString());
}

void AR_SaglikRaporu::reportStart(report::Report& rapor)
{
    const OnayBasliklari& b = onayBasliklari();
    // The headings are used from index 1, so that LBL_BASLIK1 takes gBaslik[1] and LBL_BASLIK4
    // takes gBaslik[4]; element 0 is not printed here.
    for (int i = 1; i <= 4; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_BASLIK%1").arg(i), b.gBaslik[static_cast<size_t>(i)]);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_SAGLIK_KURUMU"), m_bilgi.saglikKurumu);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_SAGLIK_ILCESI"), kurumAyarlari().gIlIlceYazisi);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SAYI"), m_bilgi.sayi);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_KONU"), m_bilgi.konu);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_TARIH"), Noktali(m_bilgi.tarih));
    BelgeResmiYaz(rapor, QStringLiteral("IMG"), m_bilgi.fotoYolu);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRENCI_NO"), m_bilgi.ogrenciNo);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADI_SOYADI"), m_bilgi.adiSoyadi);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_DOGUM_YERI"), m_bilgi.dogumYeri);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADRESI"), m_bilgi.adresi);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_MUAYENE_SEBEBI"), m_bilgi.muayeneSebebi);
    rapor.setField(QStringLiteral("FLD_OGRETIM_YILI"), oturum().gDersYili);
    rapor.setField(QStringLiteral("FLD_ALANI"), m_bilgi.alani);
    // One field holds both lines: the line break puts the title under the principal's name.
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_okul_muduru"),
                  kurumAyarlari().gMudurAdi + QStringLiteral("\nOkul Müdürü"));
}

} // namespace nuvri
