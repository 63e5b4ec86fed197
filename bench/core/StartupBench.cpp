// Start-up on an existing school of 2,000 students with a year of attendance: from the start of
// the process to the main window, ready, after the school selection and the login with a
// password, against a separate minimal Qt Widgets program that shows a window (nuvri_bos_pencere,
// built beside this one). Both are started the same way and in turn; each writes "hazir" on its
// standard output once its window is shown and its event loop runs, and the time runs from the
// start of the process to that line.
#include "bench/support/BenchMain.h"
#include "bench/support/OrnekOkul.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/CekirdekPencereleri.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/frmSplash.h"
#include "insurance/monthtools/SigortaAyAraclari.h"
#include "insurance/statustools/SgkDurumAraclari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/banks/BankaPencereleri.h"
#include "settings/definitions/TanimPencereleri.h"
#include "settings/school/OkulAyarPencereleri.h"
#include "settings/teachers/OgretmenPencereleri.h"
#include "settings/workplaces/IsletmePencereleri.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

using namespace nuvri;

namespace {

const QString kKullanici = QStringLiteral("mudur");
const QString kSifre = QStringLiteral("Şifre12");

// Says "hazir" once the window is shown and done with (`bitti`), no modal window is open and the
// program's own event loop waits for events; then ends that loop. (A dialog shown before the
// program's loop runs has a loop of the same depth: `bitti` tells them apart.)
class HazirBekcisi : public QObject {
public:
    HazirBekcisi(QString pencereAdi, std::function<bool(QWidget*)> bitti)
        : m_pencereAdi(std::move(pencereAdi)), m_bitti(std::move(bitti))
    {
        m_zamanlayici.setTimerType(Qt::PreciseTimer);
        connect(&m_zamanlayici, &QTimer::timeout, this, [this] { bak(); });
        m_zamanlayici.start(1);
    }
    bool hazir() const { return m_hazir; }

private:
    void bak()
    {
        if (m_hazir || QThread::currentThread()->loopLevel() != 1 || QApplication::activeModalWidget())
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == m_pencereAdi && w->isVisible() && m_bitti(w)) {
                m_hazir = true;
                std::puts("hazir");
                std::fflush(stdout);
                QCoreApplication::exit(0); // not quit(): that asks every window to close
                return;
            }
        }
    }

    QString m_pencereAdi;
    std::function<bool(QWidget*)> m_bitti;
    QTimer m_zamanlayici;
    bool m_hazir = false;
};

// Works the login and the school selection as a user does, as soon as each window shows.
class GirisSurucusu : public QObject {
protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::Show)
            return false;
        auto* w = qobject_cast<QWidget*>(nesne);
        if (!w || !w->isWindow())
            return false;
        if (w->objectName() == QStringLiteral("frmLogin1")) {
            w->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(kKullanici);
            w->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(kSifre);
            tikla(w, QStringLiteral("cmdOK"));
        } else if (w->objectName() == QStringLiteral("Form_Kurum_Secimi1")) {
            w->findChild<grid::SpreadGrid*>(QStringLiteral("spOkul"))->goToCell(1, 1);
            tikla(w, QStringLiteral("cmdTamam"));
        }
        return false;
    }

private:
    static void tikla(QWidget* w, const QString& dugme)
    {
        if (auto* d = w->findChild<QPushButton*>(dugme))
            QTimer::singleShot(0, d, [d] { d->click(); });
    }
};

// The program as it starts: the windows the start and the main window's first page can show,
// registered as the program registers them. (The program's own executable links every window,
// the embedded browser's web engine among them; see bench/README.md.)
int anaFormCalistir(int argc, char** argv, const QString& kok)
{
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    CekirdekPencereleriniKaydet();
    OkulAyarPencereleriniKaydet();
    TanimPencereleriniKaydet();
    IsletmePencereleriniKaydet();
    BankaPencereleriniKaydet();
    OgretmenPencereleriniKaydet();
    SigortaAyAraclariniKaydet();
    SgkDurumAraclariniKaydet();
    ui::ScriptedDialogs dialoglar; // nothing may stop the start; a message would be a failure
    ui::ScopedDialogs kapsam(dialoglar);
    GirisSurucusu surucu;
    uygulama.installEventFilter(&surucu);
    // Ready: the login is over (its window, a child of the main window, is gone) and the main
    // window shows the user.
    HazirBekcisi bekci(QStringLiteral("ANA_FORM"), [](QWidget* w) {
        const auto* kullanici = w->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel4"));
        return !w->findChild<QWidget*>(QStringLiteral("frmLogin1")) && kullanici && kullanici->text() == kKullanici;
    });
    ProgramiBaslat({QCoreApplication::applicationFilePath(), QStringLiteral("--root"), kok});
    for (const auto& m : dialoglar.messages())
        std::fprintf(stderr, "%s\n", qPrintable(m.message.text));
    return bekci.hazir() ? 0 : 3;
}

// Seconds from the start of the process to its "hazir"; the run fails the benchmark when the
// process does not get there.
double baslat(const QString& program, const QStringList& argumanlar, bool& tamam)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(argumanlar);
    QElapsedTimer sure;
    sure.start();
    p.start();
    bool hazir = false;
    while (!hazir && p.waitForReadyRead(60000))
        while (p.canReadLine())
            hazir = hazir || p.readLine().trimmed() == "hazir";
    const double saniye = sure.nsecsElapsed() / 1e9;
    p.waitForFinished(60000);
    tamam = tamam && hazir && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!tamam)
        std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
    return saniye;
}

// The school's data root, made once: the school list, the active school year, the year database
// with its students, and one start that makes the first user with the password.
class OrnekKok {
public:
    OrnekKok()
    {
        CalismaBaglamiKur(m_klasor.path());
        const QString dersYili = VarsayilanDersYili();
        oturum().gDersYili = dersYili;
        AktifDersYiliYaz(dersYili);
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        {
            db::Database k = db::Database::open(KurumVeritabaniYolu());
            k.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('1', ?, ?)"),
                      {QStringLiteral("Deneme Mesleki ve Teknik Anadolu Lisesi"), dersYili});
        }
        const QString yil = YilVeritabaniYolu(QStringLiteral("1"), dersYili);
        schema::YeniYilVeritabani(yil);
        db::Database vt = db::Database::open(yil);
        bench::ornekOkulYaz(vt, 2000, dersYili.left(4).toInt());
    }
    QString yol() const { return m_klasor.path(); }

private:
    QTemporaryDir m_klasor;
};

void BM_AnaPencereyeKadar(benchmark::State& state)
{
    static OrnekKok kok;
    const QString program = QCoreApplication::applicationFilePath();
    const QString bosPencere = QCoreApplication::applicationDirPath() + QStringLiteral("/nuvri_bos_pencere");
    const QStringList anaForm{QStringLiteral("--ana-form"), kok.yol()};
    bool tamam = true;
    baslat(program, anaForm, tamam); // the first start: the first user, the upgrade's first full check
    baslat(program, anaForm, tamam);
    baslat(bosPencere, {}, tamam);
    bench::pairedRatio(
        state, [&] { return baslat(program, anaForm, tamam); }, [&] { return baslat(bosPencere, {}, tamam); });
    if (!tamam)
        state.SkipWithError("a start did not reach its window");
}

BENCHMARK(BM_AnaPencereyeKadar)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--ana-form") == 0)
        return anaFormCalistir(argc, argv, QString::fromLocal8Bit(argv[2]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
