#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace qv {

// The files the exam file writer and then the reference answer writer put into the student
// folder for one item, decided from the record's field texts alone, in the order they write
// them. The writers decide by the rules below; bank check reads the plan to find names that
// clash before a student meets them.
struct PlannedFile {
    QString name;  // in the student folder; empty where the writer refuses the name
    int item = 0;
    QString fieldName;  // the field the file is written from
    // What decides the bytes: two files of one content may overwrite each other harmlessly
    // (a module or data file used by two items), and a reference answer replaces the exam
    // file whose content it names.
    QString content;
    QString replaces = {};
};

// A field's text by name; a field without value reads as an empty text.
using FieldText = std::function<QString(const QString& fieldName)>;

std::vector<PlannedFile> examFilePlan(const FieldText& field, int item);
std::vector<PlannedFile> answerFilePlan(const FieldText& field, int item);

// "0" after trimming, or an empty text: nothing to write for the field.
bool isNothingText(const QString& value);
// The same, compared as stored (the form field).
bool isNothingAsStoredText(const QString& value);
// The answer writes its own project for a two-form item or an item that came without a form;
// otherwise the exam's project stays.
bool answerWritesProject(const QString& projectCode, const QString& storedForm);
// 其它答文 carries a further form ("name.frm" and its text) or a picture copy ("pic a/b").
bool hasFurtherAnswer(const QString& otherAnswer);
bool hasAnswerPicture(const QString& otherAnswer);

}  // namespace qv
