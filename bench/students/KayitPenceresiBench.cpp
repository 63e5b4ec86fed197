// Opening the student record window on one student, at two sizes: 2,000 students (1x) and
// 10,000 (5x), each with a year of attendance. The subject is what the clerk waits for: the
// window built and its opening steps run (the duplicate-number check, the lists, the count),
// shown, the student's number typed and loaded (Enter), and the window painted. Its floor is a
// plain form with one box per column of OgrenciBilgisi, built, shown, filled by one SELECT of
// the student and painted ("ratio"). Messages the opening shows are counted ("messages").
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/OrnekOkul.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/records/ogrenci_bilgi_kayit.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>

#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000; // at 1x

class Okul {
public:
    explicit Okul(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("kayitpenceresi")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        const auto ogrenciler = bench::ornekOkulYaz(ogrenciDb(), kOgrenci * boyut, 2023);
        m_numara = ogrenciler.at(ogrenciler.size() / 2).no.trimmed();
        etkinlestir();
    }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }
    const QString& numara() const { return m_numara; }

private:
    QTemporaryDir m_klasor;
    QString m_numara;
};

const Okul& okul(int boyut)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

void boya(QWidget& w)
{
    w.show();
    QApplication::processEvents();
}

// The record window opened on the student.
double pencere(const QString& numara, int& mesajlar)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    double s = 0;
    {
        std::unique_ptr<ogrenci_bilgi_kayit> w;
        s = bench::secondsOf([&] {
            w = std::make_unique<ogrenci_bilgi_kayit>();
            boya(*w);
            w->findChild<QLineEdit*>(QStringLiteral("wogrenci_numarasi"))->setText(numara);
            QString n = numara;
            w->OgrencileriGoster(n);
            QApplication::processEvents();
        });
        w->hide();
    }
    mesajlar = static_cast<int>(dialoglar.messages().size());
    return s;
}

// The plain form: a box under each column's name, filled from one SELECT.
double duzForm(const QString& numara)
{
    const std::vector<db::FieldDef> alanlar =
        ogrenciDb().table(QStringLiteral("OgrenciBilgisi"))->fields;
    std::unique_ptr<QDialog> w;
    const double s = bench::secondsOf([&] {
        w = std::make_unique<QDialog>();
        auto* alan = new QScrollArea(w.get());
        auto* ic = new QWidget;
        auto* g = new QGridLayout(ic);
        std::vector<QLineEdit*> kutular;
        for (std::size_t i = 0; i < alanlar.size(); ++i) {
            const int satir = static_cast<int>(i / 4);
            const int sutun = static_cast<int>(i % 4) * 2;
            g->addWidget(new QLabel(alanlar[i].name, ic), satir, sutun);
            kutular.push_back(new QLineEdit(ic));
            g->addWidget(kutular.back(), satir, sutun + 1);
        }
        alan->setWidget(ic);
        alan->setWidgetResizable(true);
        (new QGridLayout(w.get()))->addWidget(alan);
        w->resize(1240, 728);
        boya(*w);
        const auto satirlar = ogrenciDb().rows(
            QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) = ?"), {numara});
        if (!satirlar.empty())
            for (std::size_t i = 0; i < kutular.size() && i < std::size_t(satirlar.front().size());
                 ++i)
                kutular[i]->setText(satirlar.front().at(int(i)).toString());
        QApplication::processEvents();
    });
    w->hide();
    return s;
}

void BM_KayitPenceresi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    int mesajlar = 0;
    bench::pairedRatio(
        state, [&] { return pencere(okul(boyut).numara(), mesajlar); },
        [&] { return duzForm(okul(boyut).numara()); });
    state.counters["messages"] = mesajlar;
    state.counters["size"] = boyut;
}

} // namespace

BENCHMARK(BM_KayitPenceresi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseManualTime();

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
