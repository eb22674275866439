#pragma once

class AppPort;
class LessonPort;
class SoundPort;
class WindowPort;
class ModesPort;
class TextPagesPort;
class WordsPort;
class DictionaryPort;
class HintsPort;
class DictationPort;
class ListeningPort;
class VideoPort;
class NotebookPort;
class ProgressPort;
class MenusPort;
class SpeechPort;
class AuthoringPort;
class EditorsPort;
class DownloadPort;
class TutorialsPort;

// What one subsystem may call in another: one interface per subsystem, in that subsystem's
// folder. The main window fills every member while it creates the subsystems (a subsystem
// that is not built yet by its null class), so no member is null once the window exists;
// subsystems keep a reference to the one Ports object and read the members when they call.
struct Ports
{
    AppPort *app = nullptr;             // the main window: messages, save, window state
    LessonPort *lesson = nullptr;       // lessons, the course tree, the current sentence
    SoundPort *sound = nullptr;         // sound engines and the read loop
    WindowPort *window = nullptr;       // frame, layout, themes, fonts
    ModesPort *modes = nullptr;         // mode switch, keys, delay timers, mini mode
    TextPagesPort *textPages = nullptr; // full text and recall
    WordsPort *words = nullptr;         // new words and word browsing
    DictionaryPort *dictionary = nullptr; // word table, articles, the word card
    HintsPort *hints = nullptr;         // hint card and fill-in
    DictationPort *dictation = nullptr; // the three dictation pages
    ListeningPort *listening = nullptr; // listen-and-identify and word ordering
    VideoPort *video = nullptr;         // video window and subtitles
    NotebookPort *notebook = nullptr;   // notebook, annotations, key sentences
    ProgressPort *progress = nullptr;   // statistics, points, review, result windows
    MenusPort *menus = nullptr;         // the menu holder
    SpeechPort *speech = nullptr;       // speech windows and the recorder
    AuthoringPort *authoring = nullptr; // self-made books
    EditorsPort *editors = nullptr;     // sentence editors and the encoder
    DownloadPort *download = nullptr;   // downloading a missing recording
    TutorialsPort *tutorials = nullptr; // grammar tutorial and phonetic chart
};
