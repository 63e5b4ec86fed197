/*
 * Opens the two mail windows by registered name and passes data in through grid cells, creation
 * properties and a named child box. This avoids including the window classes, but ties the code to
 * their object names, column numbers and property names. Both functions fill the window before
 * showing it, because showing it waits for the user.
 */
#include "messaging/mail/EPostaPencereleri.h"

#include "core/startup/MenuCalistir.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"

#include <QDialog>
#include <QLineEdit>

namespace nuvri {

bool TopluEMailGoster(QWidget* sahip, const QList<TopluEPostaSatiri>& satirlar)
{
    QWidget* pencere = PencereOlustur(QStringLiteral("Frm_TopluEMail"), sahip);
    auto* izgara = pencere ? pencere->findChild<grid::SpreadGrid*>(QStringLiteral("vaSpread1")) : nullptr;
    if (!izgara) {
        // Reached with no window at all, where deleting null does nothing, or with a window that
        // lacks the grid, which must not leak.
        delete pencere;
        return false;
    }
    izgara->setMaxRows(0);
    for (const TopluEPostaSatiri& s : satirlar) {
        // The grid grows by one row per entry, so the first entry lands in row 1.
        const int satir = izgara->maxRows() + 1;
        izgara->setMaxRows(satir);
        izgara->setText(satir, 3, s.ad);
        izgara->setText(satir, 4, s.adres);
        izgara->setText(satir, 5, s.dosya);
        izgara->setText(satir, 6, s.konu);
    }
    MenuPenceresiniGoster(pencere, true);
    return true;
}

DosyaGonderimSonucu EPostaIleDosyaGonder(QWidget* sahip, const QString& dosya, const QString& adres,
                                         const QString& konu)
{
    DosyaGonderimSonucu sonuc;
    QWidget* pencere = PencereOlustur(QStringLiteral("frmEmail_gonder"), sahip,
                                      {{QStringLiteral("GidecekDosya"), dosya}, {QStringLiteral("GidecekMail"), adres}});
    auto* pencereDialog = qobject_cast<QDialog*>(pencere);
    if (!pencereDialog) {
        delete pencere;
        sonuc.sonuc = QStringLiteral("E-posta penceresi bulunamadı.");
        return sonuc;
    }
    if (auto* konuKutusu = pencere->findChild<QLineEdit*>(QStringLiteral("Txt_Konu")))
        konuKutusu->setText(konu);
    pencereDialog->exec();
    // The outcome lives in properties of the dialog, so it has to be read after exec() and before
    // the delete below.
    sonuc.gonderildi = pencereDialog->property("Gonderildi").toBool();
    sonuc.sonuc = pencereDialog->property("Sonuc").toString();
    delete pencereDialog;
    return sonuc;
}

} // namespace nuvri
