/*
 * Builds a fixed-size dialog with a read-only rounds field that an UpDown drives, a public-listing
 * checkbox kept hidden until offered, and a picture START GAME button. The field's text always
 * follows the UpDown's position, through positionChanged and through setRounds, which the Up and
 * Down keys also use. Starting sends the field's text in startRequested, hides the dialog and only
 * then emits started, so anything listening to started finds the dialog already closed.
 */
#include "client/gameoptionsdialog.h"

#include "assets/buttons.h"
#include "client/picturewidgets.h"
#include "client/updown.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GameOptionsDialog)
};

} // namespace

namespace {
constexpr int kMinRounds = 1;
constexpr int kMaxRounds = 10;
constexpr int kDefaultRounds = 5;
constexpr int kWidth = 260;
} // namespace

GameOptionsDialog::GameOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gamestart"));
    setWindowTitle(Text::tr("Game Start"));
    setFixedSize(kWidth, 175);

    auto* heading = new QLabel(Text::tr("GAME OPTIONS"), this);
    heading->setGeometry(0, 10, kWidth, 22);
    heading->setAlignment(Qt::AlignCenter);
    QFont f = heading->font();
    f.setPixelSize(16);
    f.setBold(true);
    heading->setFont(f);

    auto* label = new QLabel(Text::tr("Rounds Per Game: "), this);
    label->setGeometry(28, 48, 136, 22);
    QFont lf = label->font();
    lf.setPixelSize(12);
    lf.setBold(true);
    label->setFont(lf);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("edit_playtoscore"));
    // Read-only so the rounds change only through the UpDown and the arrow keys, and the text
    // always comes from QString::number.
    edit_->setReadOnly(true);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setGeometry(166, 48, 40, 22);
    // Set to the UpDown's initial position so the field and the UpDown agree before either is
    // touched.
    edit_->setText(QString::number(kDefaultRounds));
    label->setBuddy(edit_);
    edit_->setAccessibleName(Text::tr("Rounds Per Game"));
    edit_->setAccessibleDescription(Text::tr("Up and Down change it"));

    roundsUpDown_ = new UpDown(kMinRounds, kMaxRounds, kDefaultRounds, this);
    roundsUpDown_->setObjectName(QStringLiteral("UpDown1"));
    roundsUpDown_->setGeometry(207, 46, 16, 26);
    connect(roundsUpDown_, &UpDown::positionChanged, this,
            [this](int n) { edit_->setText(QString::number(n)); });

    publicBox_ = new QCheckBox(Text::tr("List this table publicly"), this);
    publicBox_->setObjectName(QStringLiteral("check_public"));
    publicBox_->setGeometry(28, 80, kWidth - 40, 22);
    publicBox_->setToolTip(Text::tr("Players beyond your network find the table in their lobby's "
                                    "Internet list while it runs"));
    // Stays hidden until offerPublic(true) shows it.
    publicBox_->hide();
    connect(publicBox_, &QCheckBox::toggled, this, &GameOptionsDialog::publicChanged);

    auto* start = new PictureButton(assets::dialogStartGameButton, this);
    start->setObjectName(QStringLiteral("button_start"));
    start->setGeometry(QRect(QPoint((kWidth - assets::kDialogStartGameSize.width()) / 2, 115),
                             assets::kDialogStartGameSize));
    start->setAccessibleName(Text::tr("Start Game"));
    connect(start, &PictureButton::clicked, this, &GameOptionsDialog::onStartClicked);
    start->setFocus();
}

void GameOptionsDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        // The step is handed to the UpDown; whatever the UpDown keeps at either end is what the
        // field then shows.
        setRounds(rounds() + 1);
        return;
    case Qt::Key_Down:
        setRounds(rounds() - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onStartClicked();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void GameOptionsDialog::offerPublic(bool offered)
{
    // Unchecking before hiding fires toggled, so a box that was checked sends publicChanged(false)
    // and listedPublicly() reads false from then on.
    if (!offered)
        publicBox_->setChecked(false);
    publicBox_->setVisible(offered);
}

bool GameOptionsDialog::listedPublicly() const
{
    return publicBox_->isChecked();
}

int GameOptionsDialog::rounds() const
{
    return roundsUpDown_->position();
}

void GameOptionsDialog::setRounds(int rounds)
{
    roundsUpDown_->setPosition(rounds);
    // Read back from the UpDown rather than taken from the argument, so the field shows the
    // position the UpDown actually holds.
    edit_->setText(QString::number(roundsUpDown_->position()));
}

QString GameOptionsDialog::roundsText() const
{
    return edit_->text();
}

void GameOptionsDialog::onStartClicked()
{
    // The field's text is sent, not rounds(); the two stay equal because every change passes
    // through the UpDown.
    emit startRequested(edit_->text());
    hide();
    emit started();
}

} // namespace quintara::client
