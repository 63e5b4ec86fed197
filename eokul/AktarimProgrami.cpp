#include "eokul/AktarimProgrami.h"

#include "eokul/AktarimKurulumu.h"
#include "platform/proc/Process.h"
#include "platform/ui/Dialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace nuvri::eokul {

namespace {

const QString kProgram = QStringLiteral("UI.exe");

// The please-wait window's state as its callers set it.
struct Bekleme {
    bool acik = false;
    int deger = 0;
    int enFazla = 0;
};

Bekleme& bekleme()
{
    static Bekleme b;
    return b;
}

// Set while a start runs, so a second request during its waits returns at once.
bool& mesgul()
{
    static bool m = false;
    return m;
}

QList<proc::ProcessInfo> programSurecleri(const AktarimOrtami& ortam, const QString& imajAdi)
{
    QList<proc::ProcessInfo> liste;
    for (const proc::ProcessInfo& p : proc::processesNamed(imajAdi))
        if (proc::liesIn(p.executable, ortam.kurulumKlasoru))
            liste.append(p);
    return liste;
}

void uyari(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning);
}

void baslat(const AktarimOrtami& ortam, const QString& sayfa)
{
    BeklemePenceresiAc(50);
    proc::StartOptions secenek;
    secenek.workingFolder = ortam.kurulumKlasoru;
    secenek.hidden = false;
    secenek.environment = ortam.programOrtami;
    const QStringList argumanlar = {QStringLiteral("--app-dir=") + ortam.kurulumKlasoru, ortam.baslatmaBayragi,
                                    QStringLiteral("--open=") + sayfa};
    // An archive made elsewhere may carry no permission bits: the program must be runnable.
    const QString program = ortam.programDosyasi();
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser);
    QString neden;
    if (!proc::startDetached(program, argumanlar, secenek, nullptr, &neden)) {
        BeklemePenceresiKapat();
        uyari(QStringLiteral("UI.exe başlatılamadı. Lütfen tekrar deneyin.\n") + neden);
        return;
    }
    const bool goruldu = IslemBaslamasiniBekle(ortam, kProgram, ortam.baslamaSuresi);
    BeklemePenceresiKapat();
    if (!goruldu)
        uyari(QStringLiteral("UI.exe belirlenen sürede başlamadı."));
    else if (!IslemCalisiyorMu(ortam, kProgram))
        uyari(QStringLiteral("UI.exe başlatılamadı. Lütfen tekrar deneyin."));
}

void ac(const AktarimOrtami& ortam, const QString& sayfa)
{
    AktarimKurulumu kurulum(ortam);
    if (!kurulum.AktarimProgramiHazirla())
        return;
    if (!QFileInfo(ortam.programDosyasi()).isFile()) {
        ui::messageBox(QStringLiteral("Aktarım Programı dosyası bulunamadı!\n\n") + ortam.programDosyasi(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    if (IslemCalisiyorMu(ortam, kProgram)) {
        const ui::Answer cevap = ui::messageBox(QStringLiteral("Aktarım Programı zaten açık. Yeniden başlatılsın mı?"),
                                                ui::Buttons::YesNo, ui::Icon::Question,
                                                QStringLiteral("Aktarım Programı"), 2);
        if (cevap != ui::Answer::Yes)
            return;
        IslemSonlandir(ortam, kProgram);
        QElapsedTimer sure;
        sure.start();
        while (IslemCalisiyorMu(ortam, kProgram) && sure.elapsed() < ortam.sonlandirmaSuresi * 1000LL)
            ortam.duraklat(200);
    }
    baslat(ortam, sayfa);
}

}  // namespace

void AktarimProgramiAc(const AktarimOrtami& ortam, const QString& sayfa)
{
    if (mesgul())
        return;
    mesgul() = true;
    try {
        ac(ortam, sayfa);
    } catch (const std::exception&) {
        BeklemePenceresiKapat();
    }
    mesgul() = false;
}

bool IslemCalisiyorMu(const AktarimOrtami& ortam, const QString& imajAdi)
{
    return !programSurecleri(ortam, imajAdi).isEmpty();
}

bool IslemBaslamasiniBekle(const AktarimOrtami& ortam, const QString& imajAdi, int saniye)
{
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        if (IslemCalisiyorMu(ortam, imajAdi))
            return true;
        Bekleme& b = bekleme();
        b.deger = b.deger >= b.enFazla ? 0 : b.deger + 1;
        ui::dialogs().setProgress(b.deger);
        ortam.duraklat(150);
        if (saniye > 0 && sure.elapsed() >= saniye * 1000LL)
            return IslemCalisiyorMu(ortam, imajAdi);
    }
}

void IslemSonlandir(const AktarimOrtami& ortam, const QString& imajAdi)
{
    // The whole tree of each: the children are gathered before their parent goes, as they
    // would belong to another parent afterwards.
    QList<qint64> kimlikler;
    for (const proc::ProcessInfo& p : programSurecleri(ortam, imajAdi)) {
        kimlikler << p.pid;
        kimlikler << proc::descendants(p.pid);
    }
    QStringList yazilan;
    for (const qint64 pid : kimlikler) {
        proc::sendSignal(pid, proc::Signal::Kill);
        yazilan << QString::number(pid);
    }
    GuncellemeLoguYaz(ortam, QStringLiteral("TASKKILL: ") + imajAdi + QStringLiteral(" (") + ortam.kurulumKlasoru
                                 + QStringLiteral(") süreçler: ") + (yazilan.isEmpty() ? QStringLiteral("yok") : yazilan.join(u',')));
}

void BeklemePenceresiAc(int adim)
{
    Bekleme& b = bekleme();
    b = {true, 0, adim};
    ui::dialogs().showProgress(QStringLiteral("İşlem devam ediyor, lütfen bekleyiniz..."), adim);
}

void IlerlemeArtir()
{
    Bekleme& b = bekleme();
    if (b.deger < b.enFazla)
        ui::dialogs().setProgress(++b.deger);
}

void BeklemeMesajiYaz(const QString& metin)
{
    Bekleme& b = bekleme();
    if (!b.acik) {
        b.acik = true;
        b.deger = 0;
        ui::dialogs().showProgress(metin, b.enFazla);
        return;
    }
    ui::dialogs().setProgress(b.deger, metin);
}

void BeklemePenceresiKapat()
{
    bekleme().acik = false;
    ui::dialogs().hideProgress();
}

}  // namespace nuvri::eokul
