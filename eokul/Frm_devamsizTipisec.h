// The attendance-kind window of main-menu item 129: its two buttons start the e-Okul transfer
// program on the workplace attendance page ("pagethree") or the school attendance page
// ("pagefour"); each hides the window, starts the program and closes the window.
#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

namespace nuvri::eokul {

class Frm_devamsizTipisec : public QDialog {
    Q_OBJECT
public:
    using Baslatici = std::function<void(const QString& sayfa)>;
    // `baslat` starts the program on a page; by default AktarimProgramiAc with the user's places.
    explicit Frm_devamsizTipisec(QWidget* ust = nullptr, Baslatici baslat = {});

    QPushButton* cmd_isletme() const { return m_isletme; }
    QPushButton* cmd_okul() const { return m_okul; }

private:
    void sec(const QString& sayfa);

    Baslatici m_baslat;
    QPushButton* m_isletme = nullptr;
    QPushButton* m_okul = nullptr;
};

}  // namespace nuvri::eokul
