// The student introduction card.
#include "students/extras/Act_OgrenciTanitim_Karti_Baz.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/FileHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/extras/OgrenciRaporlari.h"
#include "students/records/OgrenciFoto.h"

#include <utility>

namespace nuvri {

// Fills the fields of a student introduction card from the inputs the caller collected and from
// the student's database record. The constructor only stores the inputs; the work happens in
// reportStart, which looks the record up by number and names, sets the photo, writes the identity
// fields and then loads the shared workplace card for the employer lines. The note lines and the
// document date come straight from the inputs. A run without a first name stops early with a
// warning.
Act_OgrenciTanitim_Karti_Baz::Act_OgrenciTanitim_Karti_Baz(TanitimKartiGirdileri girdiler)
    : m_g(std::move(girdiler))
{
}

// The text must be exactly one character after trimming, so "12" and an empty text give an empty
// result. The size test comes first because at(0) needs a character. The code is then turned into
// a list position: "3" gives 3 - 1 = 2, which is "B(RH+)". The order of the list is therefore part
// of the stored format.
QString Act_OgrenciTanitim_Karti_Baz::KanGrubu(const QString& kod)
{
    static const QStringList gruplar{QStringLiteral("A(RH+)"),  QStringLiteral("A(RH-)"),
                                     QStringLiteral("B(RH+)"),  QStringLiteral("B(RH-)"),
                                     QStringLiteral("AB(RH+)"), QStringLiteral("AB(RH-)"),
                                     QStringLiteral("0(RH+)"),  QStringLiteral("0(RH-)")};
    const QString k = kod.trimmed();
    if (k.size() != 1 || k.at(0) < u'1' || k.at(0) > u'8')
        return {};
    return gruplar.at(k.at(0).unicode() - u'1');
}

void Act_OgrenciTanitim_Karti_Baz::reportStart(report::Report& rapor)
{
    const auto yaz = [&rapor](const char* alan, const QString& deger) {
        RaporAlaniniYaz(rapor, QString::fromLatin1(alan), deger);
    };
    // Written before the check below, so this field is filled even when the run stops there.
    yaz("LBL_KOORD_MUDUR", kurumAyarlari().gKoordMudur);
    // Only the first name decides whether a student counts as selected; the number and surname are
    // not tested.
    if (m_g.adi.trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Öğrenci seçilmemiş!"), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const db::Recordset rs = OgrenciKaydiAc(m_g.numara, m_g.adi, m_g.soyadi);
    const auto kayit = [&rs](const char* sutun) { return KayitMetni(rs, sutun); };

    if (report::Control* resim = rapor.control(QStringLiteral("IMG"))) {
        // The frame is emptied first, so no earlier image stays when there is no identity number,
        // no photo file or no readable picture.
        resim->setImageData({});
        const QString yol = m_g.tc.trimmed().isEmpty() ? QString() : OgrenciFotoBul(m_g.tc);
        // A photo that cannot be read leaves the frame empty.
        if (!yol.isEmpty() && !ResimYukle(yol).isNull())
            resim->setImageFile(yol);
    }

    yaz("FLD_ADSOYAD", m_g.adi.trimmed() + u' ' + m_g.soyadi.trimmed());
    yaz("FLD_BOLUM", AlanDalMetni(kayit("Ogr_bolum_adi"), kayit("Ogr_Dali")));
    yaz("FLD_SINIF", kayit("Ogr_Sinif"));
    yaz("FLD_NO", kayit("Ogr_Numarasi"));
    yaz("FLD_KIMLIKNO", kayit("Ogr_Mernis"));
    yaz("FLD_BABA", kayit("ogr_nufus_baba_adi"));
    yaz("FLD_ANA", kayit("ogr_nufus_ana_adi"));
    // Without the eof test the fixed " / " would be printed alone when no record was found. The
    // second guardian address line is guarded for the same reason.
    yaz("FLD_DOGUMYERI", rs.eof() ? QString()
                                  : kayit("ogr_nufus_dogum_yeri") + QStringLiteral(" / ") +
                                        Tarih_Noktala(kayit("ogr_nufus_dogum_tarihi")));
    yaz("FLD_KANGRUBU", KanGrubu(kayit("ogr_nufus_kangrubu")));
    yaz("FLD_IKAMETGAH1", OgrenciAdresi(rs));
    yaz("FLD_VELIADI", kayit("ogr_veli_adi"));
    yaz("FLD_VELI_ADRES1", kayit("ogr_veli_adresi1"));
    yaz("FLD_VELI_ADRES2",
        rs.eof() ? QString()
                 : kayit("ogr_veli_adresi2") + QStringLiteral(" - ") + kayit("ogr_veli_ev_tel"));
    yaz("FLD_NUFUS_IL", kayit("ogr_nufus_ili"));
    yaz("FLD_NUFUS_ILCE", kayit("ogr_nufus_ilcesi"));
    yaz("FLD_NUFUS_MAHALLE", kayit("ogr_nufus_mahalle_koy"));
    yaz("FLD_NUFUS_CILTNO", kayit("ogr_nufus_cilt_no"));
    yaz("FLD_NUFUS_SIRANO", kayit("ogr_nufus_sayfa"));
    yaz("FLD_NUFUS_AILESIRANO", kayit("ogr_nufus_hane"));
    yaz("FLD_NUFUS_KAYITNO", kayit("ogr_nufus_kayit_no"));
    yaz("FLD_NUFUS_VERILGIYER", kayit("ogr_nufus_verildigi_nufus"));
    yaz("FLD_NUFUS_CSERINO", kayit("ogr_nufus_cuzdanseri_no"));
    yaz("FLD_NUFUS_VERILISTAR", Tarih_Noktala(kayit("ogr_nufus_verilis_tarihi")));

    const QString isletme = kayit("Ogr_calistigi_isyerinin_adi");
    // isletmeKarti() takes no key and returns shared state, so the card must be loaded for this
    // student's workplace before the address and telephone are read from it.
    IsletmeBilgileriYukle(isletme, KartSayimi::Ogrencisiz);
    const IsletmeKarti& kart = isletmeKarti();
    yaz("FLD_ISLETMEADI", isletme);
    yaz("FLD_ISLETME_ADRESTEL1", kart.gIsletmeAdresi);
    yaz("FLD_ISLETME_ADRESTEL2", QStringLiteral("TEL:") + kart.gIsletmeTelefon);
    yaz("FLD_BASLAMATAR", Tarih_Noktala(kayit("Ogr_calistigi_ise_giris_tarihi")));
    yaz("FLD_SSKNO", kayit("Ogr_SSK_No"));
    // value(i) gives an empty text when fewer than five notes were passed, so each of the five
    // fields is still written. The temporary Latin-1 name lives until the call to yaz ends.
    for (int i = 0; i < 5; ++i)
        yaz(QStringLiteral("FLD_ACIKLAMA%1").arg(i + 1).toLatin1().constData(),
            m_g.aciklamalar.value(i));
    yaz("LBL_TARIH", m_g.belgeTarihi);
}

} // namespace nuvri
