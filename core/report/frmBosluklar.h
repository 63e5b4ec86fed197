// The page-margin window of a previewed report ("Sayfa Boşluk Ayarları"): the report is the
// one in kenarBoslukAyari().gAyarlananRapor. Text boxes "txt_0".."txt_3" hold the left,
// right, top and bottom margins in millimetres; "cmdGoster" shows the report with them,
// "cmdKaydet" does the same and keeps them, "cmdCikis" closes. Closing after a "Göster"
// that was not kept puts the margins back as they were when the window opened.
#pragma once

#include "core/report/KenarBosluklari.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace nuvri {

class frmBosluklar : public QDialog {
    Q_OBJECT
public:
    explicit frmBosluklar(QWidget* parent = nullptr);

    // 0 left, 1 right, 2 top, 3 bottom.
    QLineEdit* txt(int index) const { return m_txt.at(static_cast<size_t>(index)); }
    // The margins the window started with, or that "Kaydet" kept last.
    const MilimetreBosluklar& baslangic() const { return m_baslangic; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goster(bool kaydet);
    void kutulariDoldur(const MilimetreBosluklar& mm);
    MilimetreBosluklar kutulariOku() const;

    std::array<QLineEdit*, 4> m_txt{};
    QPushButton* m_goster = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
    MilimetreBosluklar m_baslangic;
};

}  // namespace nuvri
