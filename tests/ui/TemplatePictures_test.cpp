#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/Resources.h"

#include <QString>

namespace marovin {
namespace {

using TemplatePictures = test::MarovinTest;

QString PictureName(const Variant& id) {
    if (const auto* text = std::get_if<std::string>(&id)) {
        return QString::fromLatin1(*text);
    }
    return QString::number(static_cast<qlonglong>(VariantToDouble(id)));
}

// Every formula and variable picture that a template declares on the worksheet, in every
// wording, is one the program carries.
TEST_F(TemplatePictures, EveryPictureATemplateNamesExists) {
    int checked = 0;
    for (int id = 1000; id <= 17202; ++id) {
        if (id == 2600) {
            id = 17202;
        }
        RecordingDialogs quiet;
        ScopedDialogs guard(quiet);
        auto t = GetClassFromTemplate(static_cast<std::int16_t>(id));
        if (!t) {
            continue;
        }
        t->setTemplateId(static_cast<std::int16_t>(id));
        for (std::int16_t wording = 1; wording <= t->NumProbs(); ++wording) {
            t->setProblemChoice(wording);
            test::RecordingEquationForm form;
            t->DisplayEquation(form);
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            EXPECT_TRUE(HasPicture(PictureName(form.formula))) << PictureName(form.formula).toStdString();
            for (const Variant& picture : form.pictures) {
                EXPECT_TRUE(HasPicture(PictureName(picture))) << PictureName(picture).toStdString();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace marovin
