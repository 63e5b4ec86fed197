// "Görev Formları Barkod Onayı": a clerk scans the barcode of a form a teacher brought back;
// the form counts as returned to school on the chosen day, and a returned attendance
// notification form marks its month's attendance as come in.
#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri {

class frmBarkodOnayi : public QDialog {
    Q_OBJECT
public:
    explicit frmBarkodOnayi(QWidget* parent = nullptr);

    // The colours of the result banner.
    static QColor BulunamadiZemini() { return Qt::red; }
    static QColor OnayZemini() { return Qt::green; }

    // Runs on every change of the code box, as a keyboard-wedge scanner types into it.
    void BarkodDegisti(const QString& metin);

    QLineEdit* txtBarkodNo() const { return m_barkod; }
    QDateEdit* teslimTarihi() const { return m_teslim; }

    void reject() override;

private:
    void sonucGoster(const QString& metin, const QColor& zemin, const QColor& yazi);

    QLineEdit* m_barkod = nullptr;
    QDateEdit* m_teslim = nullptr;
    QLabel* m_kod = nullptr;
    QLabel* m_ogretmen = nullptr;
    QLabel* m_isletme = nullptr;
    QLabel* m_tarih = nullptr;
    QLabel* m_belgeTuru = nullptr;
    QLabel* m_sonuc = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri
