// Start-up on an existing school of 2,000 students with a year of attendance: from the start of
// the process to the main window, ready, after the school selection and the login with a
// password, against the same first work done the plain way by a separate Qt Widgets program
// (nuvri_duz_baslangic, built beside this one: the same databases opened and read, the password
// checked by libcrypto's call, a main window of plain widgets with the program's tabs, items and
// menus). Beside it ("qt_ms", "qt_ratio") the minimal Qt Widgets program that shows an empty
// window (nuvri_bos_pencere), the floor before. All are started the same way and in turn; each
// writes "hazir" on its standard output once its window is shown and its event loop runs, and
// the time runs from the start of the process to that line.
#include "bench/support/BenchMain.h"
#include "bench/support/OrnekOkul.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/CekirdekPencereleri.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/MenuTablosu.h"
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
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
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
    HazirBekcisi(QString pencereAdi, std::function<bool(QWidget*)> bitti,
                 std::function<void(QWidget*)> hazirken = {})
        : m_pencereAdi(std::move(pencereAdi)), m_bitti(std::move(bitti)),
          m_hazirken(std::move(hazirken))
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
                if (m_hazirken)
                    m_hazirken(w);
                std::puts("hazir");
                std::fflush(stdout);
                QCoreApplication::exit(0); // not quit(): that asks every window to close
                return;
            }
        }
    }

    QString m_pencereAdi;
    std::function<bool(QWidget*)> m_bitti;
    std::function<void(QWidget*)> m_hazirken;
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

// The ready main window's menu bar, tools, tabs and items, for the floor to build the same
// (see DuzBaslangic.cpp for the lines).
void anaPencereyiYaz(QWidget* w, const QString& yol)
{
    QByteArray d;
    const auto satir = [&d](const QStringList& alanlar) {
        d += alanlar.join(u'\t').toUtf8() + '\n';
    };
    for (QAction* a : static_cast<QMainWindow*>(w)->menuBar()->actions()) {
        QStringList eylemler;
        if (a->menu())
            for (QAction* e : a->menu()->actions())
                eylemler << (e->isSeparator() ? QString() : e->text());
        satir({QStringLiteral("M"), a->text(), eylemler.join(u'|')});
    }
    for (const char* arac : {"LBL_YEDEK_AL_0", "LBL_KURUM_DEGISTIR_0", "LBL_CIKIS_0"})
        satir({QStringLiteral("A"), w->findChild<QLabel*>(QString::fromLatin1(arac))->text()});
    for (const MenuSekmesi& s : menuSekmeleri())
        satir({QStringLiteral("T"), s.baslik, s.altSayfalar.join(u'|')});
    for (const MenuOgesi& o : menuOgeleri())
        satir({QStringLiteral("I"), QString::number(o.sekme()), QString::number(o.altSayfa()),
               o.baslik});
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(d);
}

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
    const QString dokum = qEnvironmentVariable("NUVRI_ANA_PENCERE_DOKUMU");
    HazirBekcisi bekci(
        QStringLiteral("ANA_FORM"),
        [](QWidget* w) {
            const auto* kullanici = w->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel4"));
            return !w->findChild<QWidget*>(QStringLiteral("frmLogin1")) && kullanici &&
                   kullanici->text() == kKullanici;
        },
        [dokum](QWidget* w) {
            if (!dokum.isEmpty())
                anaPencereyiYaz(w, dokum);
        });
    ProgramiBaslat({QCoreApplication::applicationFilePath(), QStringLiteral("--root"), kok});
    for (const auto& m : dialoglar.messages())
        std::fprintf(stderr, "%s\n", qPrintable(m.message.text));
    return bekci.hazir() ? 0 : 3;
}

// Seconds from the start of the process to its "hazir"; the run fails the benchmark when the
// process does not get there.
double baslat(const QString& program, const QStringList& argumanlar, bool& tamam,
              const QString& dokum = QString())
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(argumanlar);
    if (!dokum.isEmpty()) {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("NUVRI_ANA_PENCERE_DOKUMU"), dokum);
        p.setProcessEnvironment(ortam);
    }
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
        // The floor's arguments: the menu the first start writes, the databases, the login.
        m_duzArgumanlari = {m_klasor.filePath(QStringLiteral("ana_pencere.txt")),
                            KurumVeritabaniYolu(), yil, dersYili, kKullanici, kSifre};
    }
    QString yol() const { return m_klasor.path(); }
    QString menuDosyasi() const { return m_duzArgumanlari.front(); }
    const QStringList& duzArgumanlari() const { return m_duzArgumanlari; }

private:
    QTemporaryDir m_klasor;
    QStringList m_duzArgumanlari;
};

void BM_AnaPencereyeKadar(benchmark::State& state)
{
    static OrnekKok kok;
    const QString program = QCoreApplication::applicationFilePath();
    const QString bosPencere = QCoreApplication::applicationDirPath() + QStringLiteral("/nuvri_bos_pencere");
    const QString duzBaslangic =
        QCoreApplication::applicationDirPath() + QStringLiteral("/nuvri_duz_baslangic");
    const QStringList anaForm{QStringLiteral("--ana-form"), kok.yol()};
    bool tamam = true;
    // The first start: the first user, the upgrade's first full check, the menu for the floor.
    baslat(program, anaForm, tamam, kok.menuDosyasi());
    baslat(program, anaForm, tamam);
    baslat(duzBaslangic, kok.duzArgumanlari(), tamam);
    baslat(bosPencere, {}, tamam);
    std::vector<double> qt;
    std::vector<double> qtOrani;
    bench::pairedRatio(
        state,
        [&] {
            const double s = baslat(program, anaForm, tamam);
            qt.push_back(baslat(bosPencere, {}, tamam));
            qtOrani.push_back(s / qt.back());
            return s;
        },
        [&] { return baslat(duzBaslangic, kok.duzArgumanlari(), tamam); });
    state.counters["qt_ms"] = bench::median(qt) * 1000;
    state.counters["qt_ratio"] = bench::median(qtOrani);
    if (!tamam)
        state.SkipWithError("a start did not reach its window");
    else
        bench::sinirDenetle(state, 1.5, "the start takes more than one and a half times its floor");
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
