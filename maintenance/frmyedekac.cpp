/*
 * Restores a backup archive over the data files, chosen either by slot number or from the current
 * row of the list. Both routes end in ac(), which shows the progress, passes the archive to
 * GeriYukle with a callback that asks for confirmation, and turns the returned state into a status
 * text, with a message box on a refusal or an error. The wording of the question is built by the
 * free functions from the lists GeriYukle gives to that callback. The data root is read from the
 * session at the moment of the restore.
 */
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

// A free function rather than a member, because its result is needed for the base class
// constructor, before the window itself exists. The values are matched to the fields by position:
// the title, the nine slot texts in slot order, then the two pairs for disk and diskette.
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

// The first files of a list, one a line, and how many more there are.
QString dosyaListesi(const QStringList& dosyalar)
{
    constexpr qsizetype kGosterilen = 20;
    // mid() gives the whole list when it is shorter. With 25 files the text is 20 names and "...
    // ve 5 dosya daha"; with exactly 20 there is no extra line.
    QStringList gosterilen = dosyalar.mid(0, kGosterilen);
    if (dosyalar.size() > kGosterilen)
        gosterilen << QStringLiteral("... ve %1 dosya daha").arg(dosyalar.size() - kGosterilen);
    return gosterilen.join(QLatin1Char('\n'));
}

// The question before a restore: the backup, the files it replaces, the earlier
// installation's files it holds, and the year files it leaves that its school list lacks,
// named as they are.
QString geriYuklemeSorusu(const QString& arsivAdi, const GeriYuklemeSorusu& soru)
{
    QString metin = QStringLiteral("%1 yedeği geri alınacak.").arg(arsivAdi);
    // Each section is added only when its list has entries, so with three empty lists just the
    // opening sentence and the final question remain.
    if (!soru.degisecekler.isEmpty())
        metin += QStringLiteral(" Şu dosyalar yedekteki halleriyle değiştirilecek (şimdiki halleri "
                                "Yedek/GeriAlmaOncesi klasöründe saklanır):\n\n") +
                 dosyaListesi(soru.degisecekler);
    if (!soru.jetDosyalari.isEmpty())
        metin += QStringLiteral("\n\nYedekteki şu dosyalar önceki programın Jet (.mdb) dosyalarıdır; olduğu gibi "
                                "yerine konur, ilk açılışlarında bu programın biçimine dönüştürülür ve özgünleri "
                                "Data/JetOncesi klasöründe saklanır:\n\n") +
                 dosyaListesi(soru.jetDosyalari);
    if (!soru.listedeOlmayanYillar.isEmpty()) {
        QStringList yillar;
        // Every year becomes one line, so that dosyaListesi can apply its limit here too. The
        // arg() with several strings fills all places in one pass, so a percent sign in a file
        // name is not taken for a place; the school number is turned into text for it.
        for (const ListedeOlmayanYil& y : soru.listedeOlmayanYillar)
            yillar << QStringLiteral("%1 (%2 numaralı okul, %3)")
                          .arg(y.dosya, QString::number(y.okulNo), y.dersYili);
        // The arg() at the end belongs to the last literal only, not to the joined text, so file
        // names in the list stay untouched. It fills both places with the same number: for school
        // 3 the example reads "3 numaralı okul için 3. satıra". first() is valid because the list
        // is not empty here.
        metin += QStringLiteral("\n\nVeri klasöründeki şu okul yılı dosyaları yedekte yok ve yedekteki "
                                "Kurum.mdb'nin okul listesinde yer almıyor (yedek, bu okul yılları açılmadan "
                                "önce alınmış olabilir):\n\n") +
                 dosyaListesi(yillar) +
                 QStringLiteral("\n\nBu dosyalar silinmez, veri klasöründe olduğu gibi kalır; ama geri "
                                "yüklemeden sonra o yılın okul listesi bu okulları göstermez. Birine yeniden "
                                "ulaşmak için Kurum Seçimi penceresinde o eğitim öğretim yılını seçip okulun "
                                "adını okul numarasının satırına (%1 numaralı okul için %1. satıra) yeniden "
                                "yazınız ve Tamam'a basınız: okulun o yıla ait dosyası olduğu gibi açılır.")
                     .arg(soru.listedeOlmayanYillar.first().okulNo);
    }
    return metin + QStringLiteral("\n\nDevam edilsin mi?");
}

}  // namespace

frmyedekac::frmyedekac(QWidget* parent) : YedekPenceresi(metinler(), parent)
{
    setObjectName(QStringLiteral("frmyedekac"));
    // The base constructor has already run, so the layout, the list and the exit button used below
    // exist.
    cmdYedekAc = new QPushButton(QStringLiteral("Yedeği Geri &Al"), this);
    cmdYedekAc->setObjectName(QStringLiteral("cmdYedekAc"));
    cmdYedekAc->setToolTip(QStringLiteral("Yedeklenen Bilgiyi Geri Çağırır"));
    cmdYedekAc->setEnabled(false);
    // Beside the exit button, before it.
    if (auto* alt = qobject_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout()))
        alt->insertWidget(1, cmdYedekAc);
    // The new button was created last, and Qt's default tab order follows creation; this puts it
    // before the exit button for the keyboard as well.
    setTabOrder(cmdYedekAc, cmdCikis);
    connect(cmdYedekAc, &QPushButton::clicked, this, &frmyedekac::seciliYedegiAc);
    // A double click on any column counts. The row is selected first because seciliYedegiAc takes
    // no argument and reads the current row. This route does not pass through the button, so it
    // works whether or not the button is enabled.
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
    // Checked before ac(), so an empty slot is reported without the window going into its working
    // state. A folder of that name counts as missing too.
    if (!QFileInfo(arsiv).isFile()) {
        ui::messageBox(QStringLiteral("%1. yedek bulunamadı: %2").arg(slot).arg(QDir::toNativeSeparators(arsiv)),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
    ac(arsiv);
}

void frmyedekac::seciliYedegiAc()
{
    // currentRow() is -1 when there is no current cell, and item() is null for a cell that was
    // never filled; both leave quietly. Column 0 has to hold the file name, since it is joined to
    // the chosen folder as it stands.
    const int satir = vaSpread1->currentRow();
    if (satir < 0 || !vaSpread1->item(satir, 0))
        return;
    ac(QDir(secilenKlasor()).filePath(vaSpread1->item(satir, 0)->text()));
}

void frmyedekac::ac(const QString& arsiv)
{
    durumYaz(QStringLiteral("Yedek Açma İşlemi Başladı.Lütfen Bekleyiniz..."), QColor(250, 200, 20));
    // Set before GeriYukle starts, because the last callback processes events and clicks can
    // therefore arrive in the middle of a restore.
    calisiyor(true);
    const QString ad = QFileInfo(arsiv).fileName();
    // Holds ad by reference, so it may be used only while this call of ac() runs. Any answer but
    // Yes counts as a refusal.
    auto onayla = [&ad](const GeriYuklemeSorusu& soru) {
        return ui::messageBox(geriYuklemeSorusu(ad, soru), ui::Buttons::YesNo, ui::Icon::Question,
                              QStringLiteral("Yedekleri Geri Yükle"), 2) == ui::Answer::Yes;
    };
    GeriYuklemeSonucu sonuc;
    {
        // The inner block ends the busy cursor before the result is shown, so the message box
        // below does not appear under it.
        ui::BusyCursor kum;
        sonuc = GeriYukle(oturum().gProgramYolu, arsiv, onayla, [] { QApplication::processEvents(); });
    }
    calisiyor(false);
    // There is no default branch: a new state needs its own case, or the "started" text would stay
    // on the status line.
    switch (sonuc.durum) {
    case GeriYuklemeDurumu::Tamam:
        durumYaz(QStringLiteral("Yedeği Geri Alma işlemi tamamlandı..."), QColor(20, 150, 250));
        break;
    case GeriYuklemeDurumu::Vazgecildi:
        // An empty text on the window's own background colour takes the "started" notice away
        // again.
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
