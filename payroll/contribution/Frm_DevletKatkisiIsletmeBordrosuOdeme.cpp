// The state-contribution payroll window: paying the month — the Ziraat Bankası panel, the payment
// order and the payment payroll.
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"

#include "core/report/RaporOnizleme.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "payroll/contribution/KatkiPencereParcalari.h"
#include "payroll/contribution/OdemeEmriRaporu.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <memory>

namespace nuvri {

// Handles the paying of the month through two panels of the window and one separate dialog. The
// bank panel and the payment order are both filled from the workplace grid when they are opened.
// The payment order panel disables the workplace frame while it is open, and closing it writes its
// settings and enables the frame again. The payment payroll runs as a modal dialog that can change
// the session's working month, after which this window prepares itself for the new month.
void Frm_DevletKatkisiIsletmeBordrosu::ZiraatPaneliniAc()
{
    m_ziraat->bankaIzgarasiniDoldur(isletmeIzgaraSatirlari(), okullar());
    ustteGoster(m_ziraat, true);
}

void Frm_DevletKatkisiIsletmeBordrosu::OdemeEmriPaneliniAc()
{
    m_fraIsletme->setEnabled(false);
    ustteGoster(m_odemeEmri, true);
    QList<QStringList> satirlar;
    for (const IsletmeIzgaraSatiri& s : isletmeIzgaraSatirlari())
        satirlar << s.hucreler;
    // Whether there are rows is passed apart from the amount, so a total of zero can be told from
    // an empty grid.
    m_odemeEmri->OdemeEmriTutariniDoldur(!satirlar.isEmpty(), OdemeEmriTutari(satirlar));
}

void Frm_DevletKatkisiIsletmeBordrosu::OdemeEmriniYazdir()
{
    OdemeEmriBelgesi belge;
    belge.alanlar = m_odemeEmri->degerler();
    belge.islemFisi = m_odemeEmri->CHK_ISLEM_FISI()->isChecked();
    belge.okulAdi = RaporOkulAdi();
    // The budget year follows the working month, not the list date printed on the same order.
    belge.butceYili = donemAyTablosu().gYilKodu[oturum().gIslemAySirasi];
    belge.tarih = m_txtListeTarihi->date().toString(QStringLiteral("dd.MM.yyyy"));
    belge.satirlar = m_odemeEmri->satirlar();
    AR_DevletKatkisiOdemeEmri isleyici(belge);
    raporuGoster(QStringLiteral("AR_DevletKatkisiOdemeEmri"), isleyici,
                 AR_DevletKatkisiOdemeEmri::disaAktarmaAdi());
}

void Frm_DevletKatkisiIsletmeBordrosu::OdemeEmriPaneliniKapat()
{
    m_odemeEmri->OdemeEmriAyarlariniYaz();
    m_fraIsletme->setEnabled(true);
    ustteGoster(m_odemeEmri, false);
}

void Frm_DevletKatkisiIsletmeBordrosu::OdemeBordrosunuAc()
{
    const OturumBilgisi& o = oturum();
    // `o` refers to the live session, which the dialog may change, so year and month are copied
    // first. Opened in 2023/3 and left in 2023/4, the copies still say 3 and the comparison below
    // sees the change.
    const int yil = o.gIslemYili;
    const int ay = o.gIslemAyi;
    std::unique_ptr<QWidget> pencere(
        PencereOlustur(QStringLiteral("Frm_DevletKatkisiOdemeBordrosu"), this));
    // A null result, from no window or one that is not a dialog, ends the method quietly. The
    // unique_ptr deletes the window on each way out, without waiting for its parent.
    auto* dialog = qobject_cast<QDialog*>(pencere.get());
    if (!dialog)
        return;
    dialog->exec();
    // A month picked there is the working month here too.
    if (o.gIslemYili == yil && o.gIslemAyi == ay)
        return;
    // The label is renewed along with the period because the report headings take the month from
    // its text.
    m_lblIslemAyi->setText(KatkiSecilenAyEtiketi());
    KatkiDonemiHazirla();
}

} // namespace nuvri
