// The password window "Şifre Tanımlama": a new password typed twice. "Tamam" hands over both
// entries, "İptal" two empty ones.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace nuvri {

class Form_SifreDegistir1 : public QDialog {
    Q_OBJECT
public:
    explicit Form_SifreDegistir1(QWidget* parent = nullptr);

    QLineEdit* txtSifre1() const { return m_sifre1; }
    QLineEdit* txtSifre2() const { return m_sifre2; }
    QPushButton* cmdTamam() const { return m_tamam; }
    QPushButton* Command1() const { return m_iptal; }

    // The two entries after the window closed (empty after "İptal").
    QString YeniSifre1() const { return m_sonuc1; }
    QString Yenisifre2() const { return m_sonuc2; }

    void reject() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLineEdit* m_sifre1 = nullptr;
    QLineEdit* m_sifre2 = nullptr;
    QPushButton* m_tamam = nullptr;
    QPushButton* m_iptal = nullptr;
    QString m_sonuc1;
    QString m_sonuc2;
};

// Shows the window modally over `sahip`; the two entries.
std::pair<QString, QString> YeniSifreSor(QWidget* sahip);

}  // namespace nuvri
