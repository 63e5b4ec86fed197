/*
 * Builds and handles the column settings frame of the import windows and reads the sheet they
 * import. AyarCercevesiKur returns the frame hidden and connects nothing, so the caller places it
 * and wires its button. A failed save or read ends in a message box here, not in an exception.
 */
#include "imports/tablo/TabloPencereOrtak.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "imports/tablo/KolonAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri::tablo {

// Make the object straight after VeritabaniAc: a failed opening then leaves nothing to close,
// while later returns and exceptions both pass through here.
VeritabaniKapatici::~VeritabaniKapatici()
{
    VeritabaniKapat();
}

AyarCercevesi AyarCercevesiKur(QWidget* ust, const QString& kapatAdi, const QStringList& etiketler,
                               const QStringList& varsayilanlar)
{
    // The struct only points at the widgets; the parent ust owns them, so the pointers must not be
    // used after it is gone.
    AyarCercevesi a;
    a.cerceve = new QFrame(ust);
    a.cerceve->setObjectName(QStringLiteral("FRA_EXCEL_DOSYASI"));
    a.cerceve->setFrameShape(QFrame::Box);
    a.cerceve->setAutoFillBackground(true);
    a.ayarlar = SutunluListeIzgarasi(a.cerceve, QStringLiteral("SPR_EXCEL_DOSYASI"),
                                     {QString(), QStringLiteral("Kolon No")}, {34, 9});
    AyarIzgarasiKur(*a.ayarlar, etiketler, varsayilanlar);
    a.kapat = DugmeOlustur(a.cerceve, QStringLiteral("&Kapat"), kapatAdi);
    auto* duzen = new QVBoxLayout(a.cerceve);
    duzen->addWidget(new QLabel(QStringLiteral("EXCEL DOSYASI KOLON NUMARALARI"), a.cerceve));
    duzen->addWidget(a.ayarlar, 1);
    duzen->addWidget(a.kapat, 0, Qt::AlignRight);
    a.cerceve->setMinimumWidth(420);
    a.cerceve->setVisible(false);
    return a;
}

void AyarCercevesiGosterGizle(QFrame* cerceve)
{
    cerceve->setVisible(!cerceve->isVisible());
    if (cerceve->isVisible())
        cerceve->raise();
}

void AyarlariKaydetVeKapat(const AyarCercevesi& a, const QString& dosya)
{
    QString hata;
    // A file cannot be created in a missing folder, so the path is made first.
    QDir().mkpath(QFileInfo(dosya).path());
    if (!a.ayarlar->saveToFile(dosya, &hata))
        ui::messageBox(QStringLiteral("Kolon ayarları kaydedilemedi: %1").arg(hata), ui::Buttons::Ok,
                       ui::Icon::Critical);
    a.cerceve->setVisible(false);
}

std::optional<office::SheetData> TabloDosyasiOku(const QString& yol, int sayfa)
{
    if (yol.trimmed().isEmpty() || !QFileInfo(yol.trimmed()).isFile()) {
        ui::messageBox(QStringLiteral("EXCEL DOSYASINI SEÇİNİZ."));
        return std::nullopt;
    }
    // The inner block ends the busy cursor before a message box can open.
    office::SheetData s;
    {
        ui::BusyCursor kum;
        s = office::readSheet(yol.trimmed(), sayfa);
    }
    if (s.error != 0) {
        ui::messageBox(QStringLiteral("HATA:%1").arg(s.error));
        return std::nullopt;
    }
    return s;
}

} // namespace nuvri::tablo
