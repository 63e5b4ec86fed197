// The embedded browser's place in the SGK windows (the one-by-one window, the older single
// window and the e-Bildirge upload window): the frame FraWeb that holds the browser, with the
// progress bar ProgressBar1 under it. The browser is made only when a window needs it.
#pragma once

class QBoxLayout;
class QGroupBox;
class QProgressBar;
class QWidget;

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::tektek {

class TarayiciYeri {
public:
    enum class Cubuk {
        Ince,    // a thin bar without its percentage (the notification windows)
        Yazili,  // a bar of the usual height with its percentage (the upload window)
    };

    TarayiciYeri() = default;
    // Adds the frame (taking the layout's stretch 4) and the bar to `duzen` of `pencere`.
    TarayiciYeri(QWidget* pencere, QBoxLayout* duzen, Cubuk cubuk = Cubuk::Ince);

    QGroupBox* cerceve() const { return m_cerceve; }

    // Makes the browser WebBrowser1 in the frame; the bar shows its progress.
    browser::WebBrowser* TarayiciOlustur() const;
    // Takes a browser a page opened (for another instance of the window) into the frame.
    void TarayiciyiAl(browser::WebBrowser* web) const;

private:
    QGroupBox* m_cerceve = nullptr;
    QProgressBar* m_ilerleme = nullptr;
};

}  // namespace nuvri::tektek
