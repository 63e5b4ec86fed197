// Shared parts of the coordinator list windows.
#include "coordination/teacherlists/ListePencereParcalari.h"

#include "core/lib/PencereAraclari.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

// Builds the common frame of the coordinator list windows from plain Qt widgets. A window first
// creates its own grid and gets its order options from SiralamaCercevesi, then passes both to
// ListePenceresiKur, which sets them out with the title label made here and the two buttons. The
// widgets belong to the parent they are given, and the layouts end up owned by the window.
QLabel* ListeBasligi(QWidget* ust, const QString& metin)
{
    auto* etiket = new QLabel(metin, ust);
    etiket->setObjectName(QStringLiteral("Label1"));
    QFont yazi = etiket->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    etiket->setFont(yazi);
    etiket->setAlignment(Qt::AlignCenter);
    return etiket;
}

QGroupBox* SiralamaCercevesi(QWidget* ust, const QStringList& basliklar, const QStringList& adlar,
                             QList<QRadioButton*>& secenekler)
{
    auto* cerceve = new QGroupBox(QStringLiteral("Sıralama"), ust);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    auto* duzen = new QHBoxLayout(cerceve);
    secenekler.clear();
    for (qsizetype i = 0; i < basliklar.size(); ++i) {
        auto* secenek = new QRadioButton(basliklar.at(i), cerceve);
        // value() gives an empty name when adlar is shorter than basliklar, where at() would fail.
        secenek->setObjectName(adlar.value(i));
        duzen->addWidget(secenek);
        secenekler << secenek;
    }
    duzen->addStretch();
    return cerceve;
}

QPushButton* ListePenceresiKur(QDialog& pencere, const QString& ad, const QString& baslik, QLayout* govde,
                               QGroupBox* siralama)
{
    pencere.setObjectName(ad);
    pencere.setWindowTitle(UygulamaBasligi());
    QPushButton* listeAl = DugmeOlustur(&pencere, QStringLiteral("&Liste Al"), QStringLiteral("devam"));
    QPushButton* cikis = DugmeOlustur(&pencere, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));
    // reject is virtual, so this also runs the override of a window that closes its database
    // there.
    QObject::connect(cikis, &QPushButton::clicked, &pencere, &QDialog::reject);

    auto* alt = new QHBoxLayout;
    alt->addWidget(siralama);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);
    // Becomes the window's top-level layout, of which a widget takes just one, so call this once
    // per window; govde is handed over to it.
    auto* duzen = new QVBoxLayout(&pencere);
    duzen->addWidget(ListeBasligi(&pencere, baslik));
    duzen->addLayout(govde, 1);
    duzen->addLayout(alt);
    return listeAl;
}

}  // namespace nuvri
