/*
 * Supplies the backup side of the shared slot window: its texts, what happens when the lock opens,
 * and the backup itself. A chosen slot arrives through slotSecildi and goes to kaydet, which
 * checks the target, packs with YedekAl and refreshes the list.
 */
#include "maintenance/frmYedekAl.h"

#include "core/startup/OturumBilgisi.h"
#include "maintenance/YedekArsivi.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nuvri {

namespace {

// The nine captions stand in slot order: the seven weekdays from Monday, then the end of term and
// the end of year.
YedekPenceresi::Metinler metinler()
{
    return {QStringLiteral("Bilgilerin Yedeklenmesi"),
            {QStringLiteral("1. &Pazartesi Yedeği"), QStringLiteral("2. &Salı Yedeği"),
             QStringLiteral("3. Ça&rşamba Yedeği"), QStringLiteral("4. P&erşembe Yedeği"),
             QStringLiteral("5. &Cuma Yedeği"), QStringLiteral("6. C&umartesi Yedeği"),
             QStringLiteral("7. P&azar Yedeği"), QStringLiteral("8. &Dönem Sonu Yedeği"),
             QStringLiteral("9. &Yıl Sonu Yedeği")},
            QStringLiteral("Diske Yedek "),
            QStringLiteral("Bilgileri Diske Yedekleme"),
            QStringLiteral("Diskete Yedek"),
            QStringLiteral("Bilgileri Diskete Yedekleme")};
}

}  // namespace

frmYedekAl::frmYedekAl(QWidget* parent) : YedekPenceresi(metinler(), parent)
{
    setObjectName(QStringLiteral("frmYedekAl"));
    lblBaslik->setText(QStringLiteral("BİLGİLERİN YEDEKLENMESİ"));
}

void frmYedekAl::kilitAcildi()
{
    Label4->hide();
    lblSifre->hide();
    txtSifre->hide();
    // Slots count from 1 and the button array from 0, so slot 3 focuses cmdYedekAl[2].
    cmdYedekAl[GununSlotu(m_bugun) - 1]->setFocus();
}

void frmYedekAl::kaydet(int slot)
{
    const QString hedef = secilenKlasor();
    // Tested before the status text and calisiyor change, so a missing folder leaves the window as
    // it was.
    if (Option3->isChecked() && (hedef.isEmpty() || !QFileInfo(hedef).isDir())) {
        ui::messageBox(QStringLiteral("Disket Sürücünüzü Kontrol ediniz."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Dikkat"));
        return;
    }
    durumYaz(QStringLiteral("Yedek Alma İşlemi Başladı.Lütfen Bekleyiniz..."), QColor(250, 200, 20));
    calisiyor(true);
    YedekSonucu sonuc;
    {
        ui::BusyCursor kum;
        // The callback keeps the window alive during packing. It lets user input through as well,
        // so calisiyor(true) must come before it.
        sonuc = YedekAl(oturum().gProgramYolu, hedef, slot, [] { QApplication::processEvents(); });
    }
    calisiyor(false);
    // Refreshed before the result is looked at, so the list is read again after a failure too.
    listeyiDoldur();
    if (!sonuc.basarili) {
        durumYaz(QStringLiteral("Yedek alınamadı."), QColor(250, 120, 100));
        ui::messageBox(sonuc.hata, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
    durumYaz(QStringLiteral("Yedek Alma işlemi tamamlandı..."), QColor(20, 150, 250));
}

}  // namespace nuvri
