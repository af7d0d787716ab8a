#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/TestableCFSA.h"
#include "widgets/Resources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <set>

namespace marovin::templatepictures_test {
namespace {

using TemplatePictures = test::MarovinTest;

QString PictureName(const Variant& id) {
    if (const auto* text = std::get_if<std::string>(&id)) {
        return QString::fromLatin1(*text);
    }
    return QString::number(static_cast<qlonglong>(VariantToDouble(id)));
}

// The picture the program carries for a name a template gives (a resource name, or a file of
// the aide folder), upper case.
QString CarriedName(const QString& name) {
    return QFileInfo(FindPictureResource(name)).completeBaseName().toUpper();
}

// Every formula and variable picture that a template declares on the worksheet, in every
// wording, is one the program carries.
// The glyphs a picture draws, by their character codes (MathJax marks each path with one).
std::set<QString> Glyphs(const QString& name) {
    QFile file(FindPictureResource(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString svg = QString::fromUtf8(file.readAll());
    std::set<QString> codes;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("data-c=\"([0-9A-F]+)\"")).globalMatch(svg);
    while (it.hasNext()) {
        codes.insert(it.next().captured(1));
    }
    return codes;
}

// A project's formula names the count of years with the letter of the years box beside it,
// whether it sums a table's flows year by year or values level flows as an annuity.
TEST_F(TemplatePictures, ProjectFormulasCountTheYearsOfTheBoxBesideThem) {
    const QString italicH = QStringLiteral("1D43B");
    for (std::int16_t id = 2400; id <= 2414; ++id) {
        SCOPED_TRACE(id);
        RecordingDialogs quiet;
        ScopedDialogs guard(quiet);
        auto t = GetClassFromTemplate(id);
        t->setTemplateId(id);
        t->setProblemChoice(1);
        test::RecordingEquationForm form;
        t->DisplayEquation(form);
        const auto years = std::find_if(form.vars.begin(), form.vars.end(),
                                        [](const CForVar& v) { return v.varName() == "N"; });
        if (years == form.vars.end()) {
            continue; // a sheet without a years box
        }
        const std::set<QString> label =
            Glyphs(PictureName(form.pictures[static_cast<std::size_t>(years - form.vars.begin())]));
        const std::set<QString> formula = Glyphs(PictureName(form.formula));
        ASSERT_EQ(label.size(), 1u);
        EXPECT_TRUE(formula.count(*label.begin())) << "the formula draws the box's letter";
        EXPECT_FALSE(formula.count(italicH)) << "and no other letter for the years";
    }
}

// A formula line that heads the after-tax cost of debt with a label names it as what its box
// holds, the after-tax cost, not as the pre-tax figure it is worked from.
TEST_F(TemplatePictures, TheAfterTaxCostOfDebtIsLabelledAsWhatItHolds) {
    const QDir formulas(QStringLiteral(MAROVIN_TEST_DATA_DIR "/../../resources/formulas"));
    const QRegularExpression labelled(
        QStringLiteral("^(.*):\\s*\\}\\s*r\\^\\{\\*\\}_\\{debt\\} = "));
    int checked = 0;
    for (const QFileInfo& tex : formulas.entryInfoList({QStringLiteral("*.tex")}, QDir::Files)) {
        QFile file(tex.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << tex.fileName().toStdString();
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch label = labelled.match(line);
            if (!label.hasMatch()) {
                continue;
            }
            ++checked;
            EXPECT_TRUE(label.captured(1).contains(QStringLiteral("After-tax cost of debt")))
                << tex.fileName().toStdString() << ": " << line.toStdString();
        }
    }
    EXPECT_GE(checked, 3) << "the WACC and capital-structure sheets";
}

TEST_F(TemplatePictures, EveryPictureATemplateNamesExistsAndNoneIsLeftOver) {
    int checked = 0;
    std::set<QString> named; // upper case: the lookup ignores case
    for (const std::int16_t id : ServedTemplateIds()) {
        RecordingDialogs quiet;
        ScopedDialogs guard(quiet);
        auto t = GetClassFromTemplate(id);
        t->setTemplateId(id);
        for (std::int16_t wording = 1; wording <= t->NumProbs(); ++wording) {
            t->setProblemChoice(wording);
            test::RecordingEquationForm form;
            t->DisplayEquation(form);
            if (form.calls.empty()) {
                continue; // a sub-topic without a worksheet declares no picture
            }
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            EXPECT_TRUE(HasPicture(PictureName(form.formula)))
                << PictureName(form.formula).toStdString();
            named.insert(CarriedName(PictureName(form.formula)));
            for (const Variant& picture : form.pictures) {
                EXPECT_TRUE(HasPicture(PictureName(picture))) << PictureName(picture).toStdString();
                named.insert(CarriedName(PictureName(picture)));
                ++checked;
            }
        }
    }
    // A sheet only a stored problem reaches: a turnover that an earlier version worked over
    // total assets.
    {
        test::TestableCFSA earlier;
        earlier.setTemplateId(2505);
        earlier.At(CFSA::kSales) = 390000.0f;
        earlier.At(CFSA::kInventory) = 200000.0f;
        earlier.At(CFSA::kTotalAssets) = 1950000.0f;
        earlier.At(CFSA::kInvTurnover) = 0.2f;
        earlier.setProblemChoice(1);
        test::RecordingEquationForm form;
        earlier.DisplayEquation(form);
        EXPECT_TRUE(HasPicture(PictureName(form.formula)));
        named.insert(CarriedName(PictureName(form.formula)));
    }
    EXPECT_GT(checked, 100);
    // Every picture the program carries is one a served template asks for.
    QDirIterator it(QStringLiteral(":/formulas"), QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        EXPECT_TRUE(named.count(name.toUpper())) << "never asked for: " << name.toStdString();
    }
}

} // namespace
} // namespace marovin::templatepictures_test
