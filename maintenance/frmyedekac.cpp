#include "maintenance/frmyedekac.h"

#include "core/startup/OturumBilgisi.h"
#include "maintenance/YedekArsivi.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>

namespace nuvri {

namespace {

YedekPenceresi::Metinler metinler()
{
    return {QStringLiteral("Yedeklenen Bilgilerin Geri Çağrılması"),
            {QStringLiteral("1. Pazartesi Yedeği"), QStringLiteral("2. &Salı Yedeği"),
             QStringLiteral("3. Ça&rşamba Yedeği"), QStringLiteral("4. P&erşembe Yedeği"),
             QStringLiteral("5. &Cuma Yedeği"), QStringLiteral("6. C&umartesi Yedeği"),
             QStringLiteral("7. P&azar Yedeği"), QStringLiteral("8. &Dönem Sonu Yedeği"),
             QStringLiteral("9. Yıl Sonu Yedeği")},
            QStringLiteral("Diskten  Yedekleri  Aç"),
            QStringLiteral("Diske Yedeklenen Bilgileri Listeler"),
            QStringLiteral("Disketen Yedekleri Aç"),
            QStringLiteral("Diskete Yedeklenen Bilgileri Listeler")};
}

}  // namespace

frmyedekac::frmyedekac(QWidget* parent) : YedekPenceresi(metinler(), parent)
{
    setObjectName(QStringLiteral("frmyedekac"));
    cmdYedekAc = new QPushButton(QStringLiteral("Yedeği Geri &Al"), this);
    cmdYedekAc->setObjectName(QStringLiteral("cmdYedekAc"));
    cmdYedekAc->setToolTip(QStringLiteral("Yedeklenen Bilgiyi Geri Çağırır"));
    cmdYedekAc->setEnabled(false);
    // Beside the exit button, before it.
    if (auto* alt = qobject_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout()))
        alt->insertWidget(1, cmdYedekAc);
    setTabOrder(cmdYedekAc, cmdCikis);
    connect(cmdYedekAc, &QPushButton::clicked, this, &frmyedekac::seciliYedegiAc);
    connect(vaSpread1, &QTableWidget::cellDoubleClicked, this, [this](int satir, int) {
        vaSpread1->selectRow(satir);
        seciliYedegiAc();
    });
}

void frmyedekac::kilitAcildi()
{
    vaSpread1->setFocus();
}

void frmyedekac::yedekac(int slot)
{
    const QString arsiv = SlotArsivi(secilenKlasor(), slot);
    if (!QFileInfo(arsiv).isFile()) {
        ui::messageBox(QStringLiteral("%1. yedek bulunamadı: %2").arg(slot).arg(QDir::toNativeSeparators(arsiv)),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
    ac(arsiv);
}

void frmyedekac::seciliYedegiAc()
{
    const int satir = vaSpread1->currentRow();
    if (satir < 0 || !vaSpread1->item(satir, 0))
        return;
    ac(QDir(secilenKlasor()).filePath(vaSpread1->item(satir, 0)->text()));
}

void frmyedekac::ac(const QString& arsiv)
{
    durumYaz(QStringLiteral("Yedek Açma İşlemi Başladı.Lütfen Bekleyiniz..."), QColor(250, 200, 20));
    calisiyor(true);
    const QString ad = QFileInfo(arsiv).fileName();
    auto onayla = [&ad](const QStringList& degisecekler) {
        QString soru = QStringLiteral("%1 yedeği geri alınacak.").arg(ad);
        if (!degisecekler.isEmpty()) {
            QStringList gosterilen = degisecekler.mid(0, 20);
            if (degisecekler.size() > 20)
                gosterilen << QStringLiteral("... ve %1 dosya daha").arg(degisecekler.size() - 20);
            soru += QStringLiteral(" Şu dosyalar yedekteki halleriyle değiştirilecek (şimdiki halleri "
                                   "Yedek/GeriAlmaOncesi klasöründe saklanır):\n\n") +
                    gosterilen.join(QLatin1Char('\n'));
        }
        soru += QStringLiteral("\n\nDevam edilsin mi?");
        return ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question,
                              QStringLiteral("Yedekleri Geri Yükle"), 2) == ui::Answer::Yes;
    };
    GeriYuklemeSonucu sonuc;
    {
        ui::BusyCursor kum;
        sonuc = GeriYukle(oturum().gProgramYolu, arsiv, onayla, [] { QApplication::processEvents(); });
    }
    calisiyor(false);
    switch (sonuc.durum) {
    case GeriYuklemeDurumu::Tamam:
        durumYaz(QStringLiteral("Yedeği Geri Alma işlemi tamamlandı..."), QColor(20, 150, 250));
        break;
    case GeriYuklemeDurumu::Vazgecildi:
        durumYaz(QString(), palette().color(QPalette::Window));
        break;
    case GeriYuklemeDurumu::Reddedildi:
    case GeriYuklemeDurumu::Hata:
        durumYaz(QStringLiteral("Yedek geri alınamadı."), QColor(250, 120, 100));
        ui::messageBox(sonuc.mesaj, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        break;
    }
}

}  // namespace nuvri
