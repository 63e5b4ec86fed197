// The student record window for typing without the mouse: Enter and the arrow keys walk the
// fields, the number box has its function keys, date boxes complete short input, and the name
// boxes of a loaded student lock themselves.
#include "students/records/ogrenci_bilgi_kayit.h"

#include "core/lib/PencereAraclari.h"
#include "core/lib/ProgressHelpers.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciAlanlari.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace nuvri {

namespace {

// One row of the focus table. The strings are Qt object names, and all four are set in the rows
// below, with an empty string and not a null pointer for a key that leads nowhere.
struct OdakAdimi {
    const char* kontrol;
    const char* enter;
    const char* asagi;
    const char* yukari;
};

// Where Enter, Down and Up lead from each control; an empty target means the key does
// nothing there.
constexpr OdakAdimi kOdakZinciri[] = {
    {"wogrenci_adi", "", "wogrenci_soyadi", "CMB_sinifi"},
    {"wogrenci_soyadi", "", "", "wogrenci_adi"},
    {"wogrenci_dogum_tarihi", "wogrenci_yasi", "wogrenci_yasi", ""},
    {"wogrenci_yasi", "wogrenci_sigorta_giris_tarihi", "wogrenci_sigorta_giris_tarihi", "wogrenci_dogum_tarihi"},
    {"wogrenci_sigorta_giris_tarihi", "ssk1", "ssk1", "wogrenci_yasi"},
    {"ssk1", "ssk2", "ssk2", "ssk1"},
    {"ssk2", "ssk3", "ssk3", "ssk2"},
    {"ssk3", "wmernis_no", "wmernis_no", "ssk2"},
    {"wmernis_no", "gelisim_no", "gelisim_no", "ssk3"},
    {"gelisim_no", "cmb_isletmegunleri", "cmb_isletmegunleri", "wmernis_no"},
    {"TXT_OKUL_SGK_TARIHI_0", "TXT_OKUL_SGK_TARIHI_1", "", ""},
    {"TXT_OKUL_SGK_TARIHI_1", "Combo3", "", ""},
    {"Combo3", "isyeri_adresi1", "", ""},
    {"isyeri_adresi1", "Txt_Egitim_Sorumlusu", "Txt_Egitim_Sorumlusu", "Combo3"},
    {"Txt_Egitim_Sorumlusu", "wogrenci_ise_giris_tarihi", "", "isyeri_adresi1"},
    {"wogrenci_ise_giris_tarihi", "wogrenci_isden_ayrilis_tarihi", "wogrenci_isden_ayrilis_tarihi", "isyeri_adresi1"},
    {"wogrenci_adresi1", "wogrenci_adresi2", "wogrenci_adresi2", ""},
    {"wogrenci_adresi2", "", "", "wogrenci_adresi1"},
    {"wogrenci_mezun_oldugu_okul", "TXT_MEZUNIYETTARIH", "TXT_MEZUNIYETTARIH", ""},
    {"wogrenci_nufus_dogum_yeri", "wogrenci_nufus_dogum_tarihi", "wogrenci_nufus_dogum_tarihi", ""},
    {"wogrenci_nufus_dogum_tarihi", "cinsiyet", "cinsiyet", "wogrenci_nufus_dogum_yeri"},
    {"cinsiyet", "medenihal", "medenihal", "wogrenci_nufus_dogum_tarihi"},
    {"medenihal", "kangrubu", "kangrubu", "cinsiyet"},
    {"kangrubu", "uyruk", "uyruk", "medenihal"},
    {"uyruk", "dini", "dini", "kangrubu"},
    {"dini", "wOgrenci_Nufus_ili", "wOgrenci_Nufus_ili", "uyruk"},
    {"wOgrenci_Nufus_ili", "wOgrenci_Nufus_ilcesi", "wOgrenci_Nufus_ilcesi", "dini"},
    {"wOgrenci_Nufus_ilcesi", "wOgrenci_Nufus_mahalle_koy", "wOgrenci_Nufus_mahalle_koy", "wOgrenci_Nufus_ili"},
    {"wOgrenci_Nufus_mahalle_koy", "wOgrenci_Nufus_cuzdan_no", "wOgrenci_Nufus_cuzdan_no", "wOgrenci_Nufus_ilcesi"},
    {"wOgrenci_Nufus_cuzdan_no", "wOgrenci_Nufus_cilt_no", "wOgrenci_Nufus_cilt_no", "wOgrenci_Nufus_mahalle_koy"},
    {"wOgrenci_Nufus_cilt_no", "wOgrenci_Nufus_sayfa_no", "wOgrenci_Nufus_sayfa_no", "wOgrenci_Nufus_cuzdan_no"},
    {"wOgrenci_Nufus_sayfa_no", "wOgrenci_Nufus_hane", "wOgrenci_Nufus_hane", "wOgrenci_Nufus_cilt_no"},
    {"wOgrenci_Nufus_hane", "wOgrenci_Nufus_verildigi_nufus", "wOgrenci_Nufus_verildigi_nufus",
     "wOgrenci_Nufus_sayfa_no"},
    {"wOgrenci_Nufus_verildigi_nufus", "wOgrenci_Nufus_verilis_nedeni", "wOgrenci_Nufus_verilis_nedeni",
     "wOgrenci_Nufus_hane"},
    {"wOgrenci_Nufus_verilis_nedeni", "wOgrenci_Nufus_kayit_no", "wOgrenci_Nufus_kayit_no",
     "wOgrenci_Nufus_verildigi_nufus"},
    {"wOgrenci_Nufus_kayit_no", "wOgrenci_Nufus_verilis_tarihi", "wOgrenci_Nufus_verilis_tarihi",
     "wOgrenci_Nufus_verilis_nedeni"},
    {"wOgrenci_Nufus_verilis_tarihi", "", "", "wOgrenci_Nufus_kayit_no"},
    {"wogrenci_nufus_baba_adi", "txt_baba_soyadi", "txt_baba_soyadi", ""},
    {"txt_baba_soyadi", "txt_Baba_Cep_Telefon", "txt_Baba_Cep_Telefon", "wogrenci_nufus_baba_adi"},
    {"txt_Baba_Cep_Telefon", "wogrenci_nufus_ana_adi", "wogrenci_nufus_ana_adi", "txt_baba_soyadi"},
    {"wogrenci_nufus_ana_adi", "txt_anne_soyadi", "txt_anne_soyadi", "txt_Baba_Cep_Telefon"},
    {"txt_anne_soyadi", "txt_Anne_Cep_Telefon", "txt_Anne_Cep_Telefon", "wogrenci_nufus_ana_adi"},
    {"txt_Anne_Cep_Telefon", "wogrenci_veli_adi", "wogrenci_veli_adi", "txt_anne_soyadi"},
    {"wogrenci_veli_adi", "txt_veli_soyadi", "txt_veli_soyadi", "txt_Anne_Cep_Telefon"},
    {"txt_veli_soyadi", "wogrenci_veli_yakinlik", "wogrenci_veli_yakinlik", "wogrenci_veli_adi"},
    {"wogrenci_veli_yakinlik", "wogrenci_veli_ev_telefon", "wogrenci_veli_ev_telefon", "txt_veli_soyadi"},
    {"wogrenci_veli_ev_telefon", "wogrenci_veli_is_telefon", "wogrenci_veli_is_telefon", "wogrenci_veli_yakinlik"},
    {"wogrenci_veli_is_telefon", "txt_Veli_CepTelefon", "txt_Veli_CepTelefon", "wogrenci_veli_ev_telefon"},
    {"txt_Veli_CepTelefon", "txt_veli_email", "txt_veli_email", "wogrenci_veli_is_telefon"},
    {"txt_veli_email", "wogrenci_veli_adresi1", "wogrenci_veli_adresi1", "txt_Veli_CepTelefon"},
    {"wogrenci_veli_adresi1", "wogrenci_veli_adresi2", "wogrenci_veli_adresi2", "txt_veli_email"},
    {"wogrenci_veli_adresi2", "wogrenci_veli_ev_telefon", "wogrenci_veli_ev_telefon", "wogrenci_veli_adresi1"},
};

// Walks the table from the top and returns a pointer into it, so the result stays valid for the
// whole run. A control without a row gives nullptr, which callers must test; CMB_sinifi, for
// example, is a target but has no row.
const OdakAdimi* adim(const QString& kontrol)
{
    for (const OdakAdimi& a : kOdakZinciri)
        if (kontrol == QLatin1String(a.kontrol))
            return &a;
    return nullptr;
}

// Picks the column for the key. A key outside the switch gives an empty string just as an empty
// target does, so callers need one isEmpty test for both cases.
QString hedef(const OdakAdimi& a, int tus)
{
    switch (tus) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString::fromLatin1(a.enter);
    case Qt::Key_Down:
        return QString::fromLatin1(a.asagi);
    case Qt::Key_Up:
        return QString::fromLatin1(a.yukari);
    default:
        return {};
    }
}

// Qt reports the main Enter key and the keypad one as two different keys; both count here.
bool enterMi(int tus)
{
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

// Which date rule a box follows: 0 none, 1 completion, 2 completion and check.
int tarihAilesi(const QString& kontrol)
{
    // These two boxes are answered by name before the table is searched, and they get completion
    // without the validity check.
    if (kontrol == QLatin1String("onceki_ise_giris_tarihi") || kontrol == QLatin1String("onceki_isden_ayrilis_tarihi"))
        return 1;
    for (const OgrenciTarihKutusu& k : OgrenciTarihKutulari())
        if (k.kontrol == kontrol)
            return k.aile == TarihAilesi::TamamlamaDenetim ? 2 : 1;
    return 0;
}

// Focus that the user moved, not the one a message box takes and gives back.
bool kullaniciOdagi(const QEvent* olay)
{
    // The cast is unchecked, so pass FocusIn or FocusOut events and no others. The two reasons
    // left out come from a window gaining or losing activation and from a popup, such as a combo's
    // list, opening or closing.
    const Qt::FocusReason neden = static_cast<const QFocusEvent*>(olay)->reason();
    return neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason;
}

}  // namespace

// Installs this window as event filter on the controls with keyboard rules; eventFilter then
// receives their keys and focus changes. The child controls must already exist when this runs,
// because a name that is not found is skipped silently.
void ogrenci_bilgi_kayit::klavyeKur()
{
    // The number box and Cmbil have no row in the focus table, so they are named here. A set is
    // used because a date box can stand both in the chain and in the date table.
    QSet<QString> adlar{QStringLiteral("wogrenci_numarasi"), QStringLiteral("onceki_ise_giris_tarihi"),
                        QStringLiteral("onceki_isden_ayrilis_tarihi"), QStringLiteral("Cmbil")};
    for (const OdakAdimi& a : kOdakZinciri)
        adlar.insert(QString::fromLatin1(a.kontrol));
    for (const OgrenciTarihKutusu& k : OgrenciTarihKutulari())
        adlar.insert(k.kontrol);
    // The names are looked up together in one call. The static_cast below checks nothing and
    // relies on the lookup having been asked for QWidget objects.
    const QHash<QString, QObject*> bulunan = AdlarlaBul(this, adlar, QWidget::staticMetaObject);
    for (const QString& ad : adlar) {
        auto* w = static_cast<QWidget*>(bulunan.value(ad));
        if (!w)
            continue;
        w->installEventFilter(this);
        // Keys typed into a combo reach its text box.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
}

// Gives the focus to a control by its object name and makes its tab page current on the way. An
// empty or unknown name leaves the focus where it is.
void ogrenci_bilgi_kayit::odakla(const QString& kontrol)
{
    if (kontrol.isEmpty())
        return;
    QWidget* w = findChild<QWidget*>(kontrol);
    if (!w)
        return;
    // This and the tab change come before setFocus, since Qt does not give focus at once to a
    // widget on a page that is not showing.
    sayfasiniYerlestir(w);
    // Bring the tab that holds the control to the front first.
    for (QTabWidget* sekmeler : {m_sekmeler, m_icSekmeler})
        for (int i = 0; i < sekmeler->count(); ++i)
            if (sekmeler->widget(i)->isAncestorOf(w))
                sekmeler->setCurrentIndex(i);
    w->setFocus(Qt::OtherFocusReason);
}

// Follows the column of the pressed key until a usable control turns up. Example: Enter on
// wogrenci_dogum_tarihi leads to wogrenci_yasi; if that is disabled, its own Enter target
// wogrenci_sigorta_giris_tarihi is tried next.
void ogrenci_bilgi_kayit::odakZinciri(const QString& kontrol, int tus)
{
    const OdakAdimi* a = adim(kontrol);
    QString sonraki = a ? hedef(*a, tus) : QString();
    // A hidden or disabled target passes the move on along its own chain.
    for (int adimSayisi = 0; !sonraki.isEmpty() && adimSayisi < 8; ++adimSayisi) {
        QWidget* w = findChild<QWidget*>(sonraki);
        // isHidden is true for a control that was itself hidden, not for one on a background tab.
        // Testing isVisible instead would stop the chain from crossing to another page.
        if (w && !w->isHidden() && w->isEnabled()) {
            odakla(sonraki);
            return;
        }
        const OdakAdimi* devam = adim(sonraki);
        sonraki = devam ? hedef(*devam, tus) : QString();
    }
}

// Finishes a date box: completes short input, writes it back, and with denetle also checks it.
// False means the user was warned and must stay in the box. One entry can pass here twice, on
// Enter and again when the move takes the focus away, so completing a finished date must leave it
// unchanged.
bool ogrenci_bilgi_kayit::tarihKutusuBitti(QLineEdit* kutu, bool denetle)
{
    const QString tamam = OgrenciTarihTamamla(kutu->text(), denetle ? TarihAilesi::TamamlamaDenetim
                                                                    : TarihAilesi::Tamamlama);
    // setText moves the cursor and drops the undo history, so an unchanged text is not written
    // again.
    if (tamam != kutu->text())
        kutu->setText(tamam);
    if (!denetle || OgrenciTarihiGecerliMi(kutu->text()))
        return true;
    // The message box takes the focus from the date box while this call is still running. The flag
    // makes eventFilter skip the date rule for that FocusOut, which could otherwise raise a second
    // warning.
    m_tarihDenetleniyor = true;
    ui::messageBox(QStringLiteral("HATALI TARİH GİRİŞİ YAPTINIZ."), ui::Buttons::Ok, ui::Icon::Warning,
                   QStringLiteral("Uyarı"));
    m_tarihDenetleniyor = false;
    return false;
}

// Called from the box's own FocusIn. Disabling a focused widget makes Qt move the focus on, so a
// filled name box cannot keep it.
void ogrenci_bilgi_kayit::adKutusuOdak(QLineEdit* kutu)
{
    // A loaded student's name is changed only through the number and name change.
    if (!kutu->text().isEmpty())
        kutu->setEnabled(false);
    else
        kutu->setEnabled(true);
}

// Handles one key for a watched control. True means the key is used up and eventFilter stops it;
// false lets the control handle it. The special boxes are tested before the general focus chain,
// so their rules win over the table.
bool ogrenci_bilgi_kayit::tusIsle(QWidget* kontrol, int tus)
{
    const QString ad = kontrol->objectName();
    QLineEdit* adKutusu = m_kutular.value(QStringLiteral("wogrenci_adi"));
    QLineEdit* soyadKutusu = m_kutular.value(QStringLiteral("wogrenci_soyadi"));

    // The number change panel: Enter in the new number runs the change, in the new first name
    // it moves on to the new surname.
    if (kontrol == m_yeniNo && enterMi(tus)) {
        NumaraDegistir();
        return true;
    }
    if (kontrol == m_yeniAdi && enterMi(tus)) {
        m_yeniSoyadi->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (kontrol == m_numara) {
        if (tus == Qt::Key_F10) {
            OgrenciSec();
            return true;
        }
        if (tus == Qt::Key_F4) {
            m_gununTarihi->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
            ogrenci_yas_hesapla();
            return true;
        }
        // Digits and other keys go to the box as normal typing.
        if (!enterMi(tus))
            return false;
        numaradanYukle();
        // An empty name after the load means that no student filled the window, so a new record
        // starts. The box is enabled first because adKutusuOdak may have locked it for an earlier
        // student, and a disabled widget takes no focus.
        if (adKutusu->text().isEmpty()) {
            adKutusu->setEnabled(true);
            adKutusu->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    // A rejected date uses up the Enter, so the focus stays. An accepted one falls through to the
    // chain below and moves on.
    if (const int aile = tarihAilesi(ad); aile != 0 && enterMi(tus)) {
        if (!tarihKutusuBitti(static_cast<QLineEdit*>(kontrol), aile == 2))
            return true;
    }
    if (kontrol == adKutusu && enterMi(tus)) {
        if (soyadKutusu->text().isEmpty()) {
            soyadKutusu->setEnabled(true);
            soyadKutusu->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    // Enter in the surname searches by both names; when nobody matches, goster leaves the window
    // as it was.
    if (kontrol == soyadKutusu && enterMi(tus)) {
        goster(adKutusu->text(), soyadKutusu->text());
        return true;
    }
    const OdakAdimi* a = adim(ad);
    // Any key without a target ends here. Down on Combo3 returns false and still reaches the
    // control, while Enter on wogrenci_adresi2, which has a row but an empty target, is swallowed.
    if (!a || hedef(*a, tus).isEmpty())
        return enterMi(tus) && a;  // Enter without a target does nothing
    odakZinciri(ad, tus);
    return true;
}

// Receives keys that the focused control did not use. Enter clicks a focused button or moves to
// the next control, in place of QDialog's default button. Escape still goes to QDialog, which
// calls reject.
void ogrenci_bilgi_kayit::keyPressEvent(QKeyEvent* olay)
{
    if (!enterMi(olay->key()) || (olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QDialog::keyPressEvent(olay);
        return;
    }
    if (auto* dugme = qobject_cast<QAbstractButton*>(focusWidget()); dugme && dugme->isEnabled())
        dugme->click();
    else
        focusNextChild();
}

// Entry point for the controls watched by klavyeKur. Keys may be stopped here, while focus events
// are acted on and then passed along.
bool ogrenci_bilgi_kayit::eventFilter(QObject* izlenen, QEvent* olay)
{
    auto* w = qobject_cast<QWidget*>(izlenen);
    if (!w)
        return QDialog::eventFilter(izlenen, olay);
    // A combo's text box speaks for its combo.
    if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()); c && c->lineEdit() == w)
        w = c;

    switch (olay->type()) {
    case QEvent::KeyPress: {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        // Key combinations with Ctrl or Alt stay with the control, so shortcuts such as copy and
        // paste keep working.
        if (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        if (tusIsle(w, tus->key()))
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (w == m_numara) {
            TumunuSec(m_numara);
        } else if (w == m_kutular.value(QStringLiteral("wogrenci_adi")) ||
                   w == m_kutular.value(QStringLiteral("wogrenci_soyadi"))) {
            adKutusuOdak(static_cast<QLineEdit*>(w));
        }
        break;
    case QEvent::FocusOut:
        // Leaving the province lists its districts.
        if (w == m_il && kullaniciOdagi(olay))
            IlceleriYukle();
        // The flag and the focus reason keep the date rule from running when a message box or
        // another window takes the focus.
        if (const int aile = tarihAilesi(w->objectName());
            aile != 0 && !m_tarihDenetleniyor && kullaniciOdagi(olay)) {
            auto* kutu = static_cast<QLineEdit*>(w);
            // The focus change is still under way during FocusOut, so the box takes the focus back
            // from the event loop once it has finished. With kutu as context, the call is dropped
            // if the box is destroyed first.
            if (!tarihKutusuBitti(kutu, aile == 2))
                QTimer::singleShot(0, kutu, [kutu] { kutu->setFocus(Qt::OtherFocusReason); });
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(izlenen, olay);
}

}  // namespace nuvri
