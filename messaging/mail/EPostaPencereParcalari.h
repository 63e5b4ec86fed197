// Parts the mail windows share: the three state pictures of the bulk grid,
// and the sender / recipient / subject / file boxes of the single-mail windows.
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace nuvri {

// Being sent (an amber dot), failed (a red cross), sent (a green tick).
QList<QPixmap> EPostaDurumResimleri();

struct EPostaKutulari {
    QComboBox* gonderen = nullptr; // Com_AdSoyad
    QLineEdit* kime = nullptr;     // Txt_Kime
    QLineEdit* konu = nullptr;     // Txt_Konu
    QLineEdit* dosya = nullptr;    // Txt_Dosya
};

// The four labelled boxes, added to `form` in this order. `dosyaSatiri` (optional) goes
// beside the file box.
EPostaKutulari EPostaKutulariniKur(QWidget* ust, QFormLayout* form, QWidget* dosyaSatiri = nullptr);

} // namespace nuvri
