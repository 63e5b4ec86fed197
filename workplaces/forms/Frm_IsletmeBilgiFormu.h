// "İŞLETME BİLGİ TOPLAMA FORMU": the blank information form that workplaces fill in by hand,
// printed as many times as asked, under an explanation text; the page count and the text are
// kept in ISLETMEBILGIFORMU.INI. The window uses no database.
#pragma once

#include <QDialog>

class QLineEdit;

namespace nuvri {

class KayitMetniKutusu;

class Frm_IsletmeBilgiFormu : public QDialog {
    Q_OBJECT
public:
    explicit Frm_IsletmeBilgiFormu(QWidget* parent = nullptr);

    // "YAZDIR": page count and text stored, then the pages.
    void Yazdir();
    // "KAPAT" and Esc: page count and text stored, unless the text cannot be; then the window
    // stays.
    void reject() override;

protected:
    void changeEvent(QEvent* olay) override;

private:
    bool sakla();

    QLineEdit* m_sayfaSayisi = nullptr;
    KayitMetniKutusu* m_aciklama = nullptr;
};

QString IsletmeBilgiDosyasi();

} // namespace nuvri
