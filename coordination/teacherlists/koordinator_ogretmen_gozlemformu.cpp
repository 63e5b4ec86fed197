// The observation form window.
#include "coordination/teacherlists/koordinator_ogretmen_gozlemformu.h"

#include "coordination/teacherlists/KoordinatorRaporlari.h"
#include "coordination/teacherlists/ListePencereParcalari.h"
#include "coordination/teacherlists/OgretmenSecimIzgarasi.h"
#include "core/lib/FileHelpers.h"
#include "core/startup/AcikVeritabanlari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace nuvri {

// Lets the user tick teachers and prints an observation form for each of them. The selection
// widget keeps the rows and the ticks, and the constructor builds the controls, opens the database
// and loads the teachers, in that order. ListeAl turns the ticked rows into names for the report
// handler, and reject closes the database. The names are read when the button is pressed, so
// sorting the grid also orders the forms.
koordinator_ogretmen_gozlemformu::koordinator_ogretmen_gozlemformu(QWidget* parent) : QDialog(parent)
{
    m_ogretmenler = new OgretmenSecimIzgarasi({QStringLiteral("ADI"), QStringLiteral("SOYADI"), QString(),
                                               QStringLiteral("ALANI/DALI"), QStringLiteral("SEMT KODU")},
                                              this);
    QGroupBox* siralama = SiralamaCercevesi(
        this, {QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a göre"), QStringLiteral("Bölüm'e göre")},
        {QStringLiteral("op1"), QStringLiteral("op2"), QStringLiteral("op3")}, m_secenekler);
    auto* govde = new QVBoxLayout;
    govde->addWidget(m_ogretmenler);
    QPushButton* listeAl = ListePenceresiKur(*this, QStringLiteral("koordinator_ogretmen_gozlemformu"),
                                             QStringLiteral("Aylık İşyeri Eğitimi Gözlem Formu"), govde, siralama);
    resize(900, 620);

    // Ad'a göre, Soyad'a göre and Bölüm'e göre sort from columns 2, 3 and 5.
    constexpr std::array<int, 3> kKolonlar = {OgretmenSecimIzgarasi::kAd, OgretmenSecimIzgarasi::kSoyad,
                                              OgretmenSecimIzgarasi::kAlan};
    // The options stand in caption order, so index i pairs option and column, and kKolonlar needs
    // an entry for each caption. clicked also comes when the chosen option is pressed again, which
    // brings its order back after a heading click.
    for (int i = 0; i < m_secenekler.size(); ++i)
        connect(m_secenekler.at(i), &QRadioButton::clicked, this,
                [this, kolon = kKolonlar[static_cast<size_t>(i)]] { m_ogretmenler->spread_sort(kolon); });
    connect(listeAl, &QPushButton::clicked, this, &koordinator_ogretmen_gozlemformu::ListeAl);

    FormuOrtala(this);
    VeritabaniAc();
    m_ogretmenler->ogretmen_yukle();
}

std::vector<QString> koordinator_ogretmen_gozlemformu::FormOgretmenleri() const
{
    std::vector<QString> adlar;
    for (const SeciliOgretmen& o : m_ogretmenler->isaretliOgretmenler())
        adlar.push_back(o.ad.trimmed() + QStringLiteral(" ") + o.soyad.trimmed());
    return adlar;
}

void koordinator_ogretmen_gozlemformu::ListeAl()
{
    // The handler is a local passed by reference, which holds because the preview is modal and has
    // ended before this method returns.
    Act_gozlem_formu isleyici(FormOgretmenleri());
    KoordinatorRaporuGoster(Act_gozlem_formu::DuzenAdi(), isleyici, Act_gozlem_formu::DosyaAdiMetni(), this);
}

void koordinator_ogretmen_gozlemformu::reject()
{
    // Reached from the exit button, and from Esc and the window's close button, which QDialog
    // leads to reject.
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
