#include "decisionwnd/choice_captions.h"

const char16_t* const ChoiceCaptions[ChoiceCount] = {
    u"Продолжить партию", u"Новая ветка", u"Продолжить, выйдя из ветки", u"Выйти из ветки и начать новую",
    u"Комментарий",       u"Пропустить",
};
