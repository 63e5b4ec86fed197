// "BİLGİ DÜZENLE (3.9.0 Versiyonu Düzenlemesi)": rebuilds the year's monthly insurance rows
// of the unlocked months up to the working month through the insurance-day engine.
#pragma once

#include <QDialog>

class QLabel;

namespace nuvri {

class bilgi_duzenle : public QDialog {
    Q_OBJECT
public:
    explicit bilgi_duzenle(QWidget* parent = nullptr);

    QLabel* Label2() const { return m_durum; }
    // The rebuild behind "BİLGİLERİ DÜZENLE".
    void Command1_Click();
    void reject() override;

private:
    QLabel* m_durum = nullptr;
};

} // namespace nuvri
