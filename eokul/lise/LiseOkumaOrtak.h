// What the class and student reading windows share: the sub-institutions of e-Okul's page, the
// switch to another one, and the pair of tick pictures over a grid's tick column.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QStackedLayout;
class QToolButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::eokul {

// A key of the program's page map.
QString LiseHarita(const char* anahtar);

// The option texts and values of the page's sub-institution list, in page order.
struct LiseKurumlari {
    QStringList adlar;
    QStringList degerler;
};
LiseKurumlari LiseKurumlariOku();

// Fills the combo box with the institutions (each item carrying its value as a whole number)
// and selects the first; nothing when the page lists none.
void LiseKurumlariDoldur(QComboBox& kutu, const LiseKurumlari& kurumlar);
// True when an institution is chosen; otherwise says that the page listed none (the staged
// rows would belong to no institution and never be listed).
bool LiseKurumSecili(const QComboBox& kutu);
// The combo box's items, in order.
QStringList LiseKurumAdlari(const QComboBox& kutu);

// Switches e-Okul's page to the chosen institution when the page shows another one: the option
// chosen in the list, its value in the hidden field, the form sent and its page awaited.
void LiseKurumaGec(const QComboBox& kutu);

// Asks for the six-character MEB Ajanda number until one is accepted; false when the user
// leaves it empty, cancels, or declines another try.
bool LiseMebAjandaNumarasi();

// Two pictures on each other that tick ("1") or clear ("0") one column of every row; the other
// picture then comes to the front.
class LiseIsaretResimleri : public QWidget {
    Q_OBJECT
public:
    LiseIsaretResimleri(grid::SpreadGrid& izgara, int sutun, const QString& secAdi, const QString& kaldirAdi,
                        QWidget* ust);
    QToolButton* secResmi() const { return m_sec; }
    QToolButton* kaldirResmi() const { return m_kaldir; }
    // A click on the picture in front.
    void ondekiniTikla();

private:
    QToolButton* m_sec = nullptr;
    QToolButton* m_kaldir = nullptr;
    QStackedLayout* m_yigin = nullptr;
};

}  // namespace nuvri::eokul
