#include "ui/NoticePanel.h"

#include "engine/base/BrokenFiles.h"
#include "ui/PanelKit.h"

REGISTER_COMPONENT(NoticePanel);

namespace {

constexpr Translations CannotSave{.cn = "暂时无法保存进度",
                                  .zh = "暫時無法儲存進度",
                                  .en = "Progress cannot be saved right now",
                                  .fr = "La progression ne peut pas être enregistrée pour l'instant",
                                  .gm = "Der Fortschritt kann gerade nicht gespeichert werden",
                                  .in = "Kemajuan tidak dapat disimpan saat ini",
                                  .ja = "今は進行状況を保存できません",
                                  .ko = "지금은 진행 상황을 저장할 수 없습니다",
                                  .pt = "Não é possível salvar o progresso agora",
                                  .es = "Ahora no se puede guardar el progreso",
                                  .tk = "İlerleme şu anda kaydedilemiyor",
                                  .vt = "Hiện không thể lưu tiến trình"};

constexpr Translations Damaged{
    .cn = "已保存的进度受损，能读出的部分已保留",
    .zh = "已儲存的進度受損，能讀出的部分已保留",
    .en = "Saved progress was damaged; all that could be read is kept",
    .fr = "La progression enregistrée était endommagée ; tout ce qui a pu être lu est conservé",
    .gm = "Der gespeicherte Fortschritt war beschädigt; alles Lesbare bleibt erhalten",
    .in = "Progres yang tersimpan rusak; semua yang dapat dibaca tetap disimpan",
    .ja = "保存された進行状況が壊れていました。読み取れた分は残してあります",
    .ko = "저장된 진행 상황이 손상되었습니다. 읽을 수 있는 것은 모두 남겼습니다",
    .pt = "O progresso salvo estava danificado; tudo o que pôde ser lido foi mantido",
    .es = "El progreso guardado estaba dañado; se conserva todo lo que se pudo leer",
    .tk = "Kayıtlı ilerleme bozulmuştu; okunabilen her şey korundu",
    .vt = "Tiến trình đã lưu bị hỏng; mọi phần đọc được đều được giữ lại"};

constexpr Translations BrokenFile{.cn = "游戏文件缺失或损坏：",
                                  .zh = "遊戲檔案遺失或損毀：",
                                  .en = "A file of the game is missing or damaged:",
                                  .fr = "Un fichier du jeu est absent ou endommagé :",
                                  .gm = "Eine Datei des Spiels fehlt oder ist beschädigt:",
                                  .in = "Sebuah berkas permainan hilang atau rusak:",
                                  .ja = "ゲームのファイルが見つからないか壊れています：",
                                  .ko = "게임 파일이 없거나 손상되었습니다:",
                                  .pt = "Um arquivo do jogo está faltando ou danificado:",
                                  .es = "Falta un archivo del juego o está dañado:",
                                  .tk = "Oyunun bir dosyası eksik ya da bozuk:",
                                  .vt = "Một tệp của trò chơi bị thiếu hoặc hỏng:"};

constexpr float SavingSeconds = 4;
// Long enough to read a path, or to copy it.
constexpr float BrokenSeconds = 10;
// A short notice is one line; a broken file's path may take three.
constexpr float LineHeight = 40;
constexpr float CardPadding = 30;

}  // namespace

void NoticePanel::Bind(Fields& f) { f("card", card); }

void NoticePanel::OnUpdate(float) {
    // Told once in a run: later saves that fail too change nothing that the player can do.
    if (!toldOfSaving && Stored().CannotSave()) {
        toldOfSaving = true;
        waiting.push_back({Translate(CannotSave), SavingSeconds, 1});
    }
    if (!toldOfDamage && Stored().WasDamaged()) {
        toldOfDamage = true;
        waiting.push_back({Translate(Damaged), SavingSeconds, 2});
    }
    for (const std::string& message : BrokenFiles::Since(brokenTold)) {
        ++brokenTold;
        waiting.push_back({fmt::format("{}\n{}", Translate(BrokenFile), message), BrokenSeconds, 3});
    }
    if (telling || waiting.empty()) return;
    const Notice notice = waiting.front();
    waiting.pop_front();
    Tell(notice);
}

void NoticePanel::Show() { Tell({Translate(CannotSave), SavingSeconds, 1}); }

void NoticePanel::Tell(const Notice& notice) {
    const SceneObject text = GetGameObject("NoticeText");
    text.SetText(notice.text);
    text.SetSize({text.LocalRect().Size().x, LineHeight * static_cast<float>(notice.lines)});
    card.SetSize({card.LocalRect().Size().x, LineHeight * static_cast<float>(notice.lines) + CardPadding});
    StopAllRoutines();
    StartRoutine(Cycle(notice.seconds));
}

Routine NoticePanel::Cycle(float seconds) {
    telling = true;
    card.Show();
    card.SetScale(0);
    co_await card.TweenScale(1, 0.3f).SetEase(Ease::OutBack);
    co_await Wait(seconds);
    co_await card.TweenScale(0, 0.3f).SetEase(Ease::InBack);
    card.Hide();
    telling = false;
}
