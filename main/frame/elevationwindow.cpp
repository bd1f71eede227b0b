#include "main/frame/elevationwindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "main/frame/elevationsurface.h"
#include "common/platform/focus.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/scaling.h"
#include "common/platform/text.h"
#include "common/widgets/formbuilder.h"
#include "common/widgets/widgets.h"
#include "common/platform/windows.h"

namespace vlwin {

using Kind = orbeny::ControlKind;

namespace {

const QColor kPanel(0, 96, 96);

// The caption row is two lines high, so that a long cabinet ID shows whole
// in a size near its font's; the picture and the buttons lie that much lower
// than the single-line row would have them.
constexpr int kRowDepth = 240;

// The picture box as laid out: 8985 x 5200 twips.
constexpr int kPictureLeft = 255;
constexpr int kPictureTop = 1185 + kRowDepth;
constexpr int kPictureWidth = 8985;
constexpr int kPictureHeight = 5200;
constexpr int kButtonTop = 6500 + kRowDepth;

} // namespace

// ---- BELEVATN ---------------------------------------------------------------

ElevationPicture::ElevationPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BELEVATN"));
    const QSize size(orbeny::Twips(kPictureWidth), orbeny::Twips(kPictureHeight));
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_ = std::make_unique<PictureSurface>(size, shownPixels());
}

ElevationPicture::~ElevationPicture() = default;

ElevationSurface& ElevationPicture::surface() { return *surface_; }

QSize ElevationPicture::shownPixels() const { return (QSizeF(size()) * devicePixelRatioF()).toSize(); }

QSize ElevationPicture::drawingSize() const { return surface_->logicalSize(); }

void ElevationPicture::scaleWithForm(double)
{
    // The window's load asks this, once the box has its smaller size and
    // before anything is drawn: a surface of the same size in the drawing's
    // units, with as many pixels as the smaller box shows.
    surface_ = std::make_unique<PictureSurface>(surface_->logicalSize(), shownPixels());
    update();
}

void ElevationPicture::clear()
{
    surface_->clear();
    update();
}

void ElevationPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), surface_->image());
}

// ---- BASEELVN ---------------------------------------------------------------

ElevationWindow::ElevationWindow(const std::string& jobName)
{
    setObjectName(QStringLiteral("BASEELVN"));
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("BASE ELEVATION"));
    orbeny::SetBackColour(this, {0x00404000});
    orbeny::FixTwipsSize(this, 9495, 6810 + kRowDepth);

    buildTitle();

    // The captions may take the row's depth; a cabinet ID too long for its
    // caption also the row from the picture's left edge to JOBNAME.
    const orbeny::ControlLook caption{"Courier New", 9.75, true, orbeny::BgrColor{0}, orbeny::BgrColor{0x00808080}, true,
                                      true};
    constexpr int kRowTop = 808, kRowHeight = 269 + kRowDepth;
    const orbeny::FormRow rows[] = {
        {Kind::Caption, "CABINETID", nullptr, {270, kRowTop, 1515, 269}, caption, &cabinetId_, nullptr,
         {kPictureLeft, kRowTop, 3030 - kPictureLeft, kRowHeight}},
        {Kind::Caption, "JOBNAME", nullptr, {3120, kRowTop, 3255, 269}, caption, &jobName_, nullptr,
         {3120, kRowTop, 3255, kRowHeight}},
        {Kind::Caption, "DATE", nullptr, {7700, kRowTop, 1545, 269}, caption, &date_, nullptr,
         {7700, kRowTop, 1545, kRowHeight}},
    };
    orbeny::BuildForm(this, rows);
    const QFont captionFont = orbeny::ProgramFont(QStringLiteral("Courier New"), 9.75, true);

    picture_ = new ElevationPicture(this);
    picture_->move(orbeny::Twips(kPictureLeft), orbeny::Twips(kPictureTop));

    auto button = [&](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(orbeny::TwipsRect(left, kButtonTop, 2175, 255));
        b->setFont(captionFont);
        b->setAutoDefault(false);
        orbeny::TakeFocusOnClick(b);
        return b;
    };
    return_ = button("RETURN", QStringLiteral("RETURN"), 255);
    print_ = button("PRINTELV", QStringLiteral("PRINT ELEVATION"), 7100);
    setTabOrder(print_, return_);
    connect(print_, &QPushButton::clicked, this, &ElevationWindow::printElevation);
    connect(return_, &QPushButton::clicked, this, &ElevationWindow::returnToScreen);

    // Until the first hand-over writes the trimmed name, JOBNAME shows the job
    // name as stored.
    jobName_->setText(orbeny::FromCp1252(jobName));
}

ElevationWindow::~ElevationWindow() = default;

void ElevationWindow::buildTitle()
{
    auto* panel = new orbeny::Shape(orbeny::Shape::Kind::Rectangle, this);
    panel->setObjectName(QStringLiteral("Shape1"));
    panel->setGeometry(orbeny::TwipsRect(255, 60, 8985, 660));
    panel->setBackColor(kPanel);
    panel->setOpaque(true);
    panel->setBorderColor(Qt::white);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* vellard = new QLabel(QStringLiteral("Vellard"), this);
    vellard->setObjectName(QStringLiteral("VELLARD"));
    vellard->setGeometry(orbeny::TwipsRect(255, 90, 8985, 330));
    vellard->setFont(orbeny::ProgramFont(QStringLiteral("Courier New"), 12, true));
    vellard->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(QStringLiteral("Version 3.25"), this);
    version->setObjectName(QStringLiteral("VERSION"));
    version->setGeometry(orbeny::TwipsRect(255, 420, 8985, 255));
    version->setFont(orbeny::ProgramFont(QStringLiteral("Courier New"), 9.75, true));
    version->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {vellard, version}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(p);
    }
}

void ElevationWindow::setCaptions(const ElevationDrawing& drawing)
{
    jobName_->setText(orbeny::FromCp1252(drawing.jobNameCaption));
    cabinetId_->setText(orbeny::FromCp1252(drawing.cabinetIdCaption));
    date_->setText(orbeny::FromCp1252(drawing.dateCaption));
}

void ElevationWindow::showDrawing(const ElevationDrawing& drawing)
{
    setCaptions(drawing);
    // A cabinet too large for its screen scale is drawn smaller, whole.
    const QSize size = picture_->drawingSize();
    ReplayElevation(FitToPicture(drawing.ops, size.width(), size.height()), picture_->surface());
    picture_->update();
}

void ElevationWindow::printElevation()
{
    emit printRequested();
}

void ElevationWindow::print(const PrinterDrawing& drawForPrinter)
{
    orbeny::Printer& printer = orbeny::ThePrinter();

    // Every elevation printout sets its own page: landscape, in pixels, in the
    // font whose 102 columns the header is centred on.
    bool ok = printer.setOrientation(orbeny::PageOrientation::Landscape);
    ok = printer.setPixelScale() && ok;
    ok = printer.setFont(QStringLiteral("COURIER NEW"), 12) && ok;

    if (ok) {
        if (const std::optional<ElevationDrawing> drawing = drawForPrinter()) {
            // The print repeats the hand-over: the captions, the window shown.
            setCaptions(*drawing);
            orbeny::ShowAndActivate(this);
            PrinterSurface surface(printer);
            ReplayElevation(drawing->ops, surface);
            ok = !surface.failed();
        }
    }
    printer.setDocumentName(QStringLiteral("elevation"), cabinetId_->text());

    // The document is ended whatever happened, so nothing is left half open.
    ok = printer.endDoc() && ok;
    if (!ok) orbeny::ShowPrintFailure(this, printer);
}

void ElevationWindow::returnToScreen()
{
    hide();
    // The cut-list printout sets its own orientation too; a failure here
    // has nothing to report.
    orbeny::ThePrinter().setOrientation(orbeny::PageOrientation::Portrait);
    emit returned();
    picture_->clear();
}

} // namespace vlwin
