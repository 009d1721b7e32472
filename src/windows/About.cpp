/*
 * Builds the About dialog in code: a raised panel with rows of labels above an OK button. Controls
 * get their names as they are made, and the captions for the chosen language are applied once all
 * of them are in place. Clicks on the two links go to the function given to the constructor.
 */
#include "windows/About.h"

#include "texts/Author.h"
#include "texts/Texts.h"
#include "widgets/Look.h"
#include "widgets/NamedControls.h"
#include "windows/Help.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int productNamePixels = 19;

QLabel *centred(QLabel *label)
{
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// A label that shows its text as a link and reports a click on it.
QLabel *link(const char *name, const QString &text)
{
    auto *label = named(new QLabel, name);
    label->setTextFormat(Qt::RichText);
    // The text is escaped, so that a character such as & or < is shown and not read as markup. The
    // target "#" merely makes it a link; the click arrives through linkActivated, and the real
    // address is supplied by the slots.
    label->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(TUiLanguage language, std::function<void(const QUrl &)> openUrl, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_openUrl(std::move(openUrl))
{
    setObjectName(QStringLiteral("frmAbout"));

    auto *panel = named(new QFrame, "Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setMinimumWidth(281);
    auto *rows = new QVBoxLayout(panel);

    auto *product = centred(named(new QLabel, "ProductName"));
    QFont font = boldFont(product);
    // In pixels, so the same number can serve as the gaps between the groups of rows.
    font.setPixelSize(productNamePixels);
    product->setFont(font);
    rows->addWidget(product);
    rows->addSpacing(productNamePixels);

    auto *author = centred(named(new QLabel(AuthorName), "Comments"));
    author->setWordWrap(true);
    rows->addWidget(author);
    auto *copyright = centred(named(new QLabel(CopyrightLine), "Copyright"));
    copyright->setWordWrap(true);
    rows->addWidget(copyright);
    rows->addSpacing(productNamePixels);

    auto *addresses = new QGridLayout;
    QLabel *mail = link("Label3", AuthorEmail);
    QLabel *web = link("Label6", AuthorWebAddress);
    addresses->addWidget(named(new QLabel, "Label2"), 0, 0, Qt::AlignRight);
    addresses->addWidget(mail, 0, 1);
    addresses->addWidget(named(new QLabel, "Label5"), 1, 0, Qt::AlignRight);
    addresses->addWidget(web, 1, 1);
    addresses->setColumnStretch(1, 1);
    rows->addLayout(addresses);
    rows->addSpacing(productNamePixels);

    // Where the gazetteer and the zone map come from, as their licences ask.
    auto *sources = centred(named(new QLabel, "Label7"));
    sources->setWordWrap(true);
    rows->addWidget(sources);
    connect(mail, &QLabel::linkActivated, this, [this] { Label3Click(); });
    connect(web, &QLabel::linkActivated, this, [this] { Label6Click(); });

    auto *ok = named(new QPushButton, "OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *column = new QVBoxLayout(this);
    // The panel was made without a parent; this layout gives it to the dialog, which then deletes
    // it along with its labels.
    column->addWidget(panel);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last, when the named controls belong to the dialog.
    TNamedControls(*this).applyCaptions(AboutCaptionTexts(), language);
}

void TfrmAbout::Label3Click()
{
    // m_openUrl must hold a function, as it is called without a check.
    m_openUrl(AuthorMailUrl());
}

void TfrmAbout::Label6Click()
{
    m_openUrl(AuthorWebUrl());
}
