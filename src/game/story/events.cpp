// The events: short scenes without portraits, each told right after a cutscene.
#include "game/config.h"
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// A notice spoken by developer instead of a character. The four strings of a text run Russian,
// English, Portuguese, Spanish, and a new line has to keep that order. As the only line of its
// scene, it is shown on the first call, and the second one goes on to Map2.
constexpr Line hamrikFirst[] = {
    say(developer, {"Для продолжения сюжета Вам нужно сыграть за Хамрика Паллона!",
                    "To continue the story, you need to play as Hamrik Pallon!",
                    "Para continuar a história, você precisa jogar com Hamrik Pallon!",
                    "¡Para continuar la historia, debes jugar como Hamrik Pallon!"}),
};
// Reached only when Hamrik's quest is above 2, because the scene with the notice is tried first.
// After these two lines the third call starts Fight3.
constexpr Line oldEnemy[] = {
    say(tovan, {"Явился, значит.", "So. You again.", "Então você voltou.", "Conque volviste."}),
    say(tovan,
        {"Пять лет прошло, а твоя морда мне до сих пор снится.", "Five years, and I still see that face in my sleep.",
         "Cinco anos, e ainda vejo essa sua cara nos meus pesadelos.",
         "Cinco años, y todavía veo esa cara en mis pesadillas."}),
};
// Both scenes match Tovan at quest 8, so the narrower one has to come first. With Hamrik at 2 the
// notice is told; with Hamrik at 3 the same call tells oldEnemy and leads to the fight. Neither
// scene has sets, so the quest stays at 8 and the event can be told again. For another character
// or quest value no scene answers: goOn then falls back to Action1, and a direct tell leaves the
// screen as it was.
constexpr Scene faceToFace[] = {
    {.who = {tovan}, .when = {quest(tovan) == 8, quest(hamrik) <= 2}, .lines = hamrikFirst, .then = &Game::Map2},
    {.who = {tovan}, .when = {quest(tovan) == 8}, .lines = oldEnemy, .then = &Game::Fight3},
};

// Three lines, with the quests moved on the fourth call. A player who leaves halfway has changed
// no quest yet.
constexpr Line oath[] = {
    say(tovan,
        {"Будьте вы прокляты, твари!", "Damn you, you filthy brutes!", "Malditos monstros!", "¡Malditas bestias!"}),
    say(tovan, {"Сколько бы вас ни лезло, я всех уложу!", "Keep coming! I'll cut down the lot of you!",
                "Podem vir! Eu derrubo todos vocês!", "¡Sigan viniendo! ¡Los voy a derribar a todos!"}),
    say(tovan, {"Ни один не уйдёт. Слышите? Ни один!", "Not one of you walks away. You hear me? Not one!",
                "Não vai sobrar nenhum. Ouviram? Nenhum!", "No va a quedar ni uno. ¿Me oyen? ¡Ni uno!"}),
};
// With neither who nor when, this scene matches any character at any quest value. The sets write
// fixed numbers and do not add to the old ones, so telling it again would put Tovan back to 11,
// Pello to 7 and Selra to 4. Selra's 4 matters most here: selraPrevails answers only at that
// value.
constexpr Scene tovansOath[] = {
    {.lines = oath, .sets = {forgetOutcome, quest(tovan, 11), quest(pello, 7), quest(selra, 4)}, .then = &Game::Map4},
};

// Two lines, then the third call clears the outcome, sets the quest and goes straight into a
// chapter instead of back to a map.
constexpr Line vanished[] = {
    say(tovan, {"Что?! Как это?!", "What?! How?!", "O quê?! Como assim?!", "¡¿Qué?! ¡¿Cómo?!"}).startled(),
    say(tovan, {"Он же только что был здесь! Куда могла деться такая громадина?",
                "He was right here! Where does something that big disappear to?",
                "Ele estava bem aqui! Onde foi parar uma coisa daquele tamanho?",
                "¡Estaba aquí mismo! ¿Dónde se mete algo de ese tamaño?"}),
};
// Tovan's 9 also ends faceToFace, which asks for 8. The effects are applied before goOn looks at
// Story7, so that chapter is matched against quest 9, a cleared outcome and next at 0. If it has
// no scene for that state, goOn calls Action1 instead.
constexpr Scene giantVanishes[] = {
    {.lines = vanished, .sets = {forgetOutcome, quest(tovan, 9)}, .then = &Game::Story7},
};

// Selra's thoughts, not speech: each line stands in parentheses in all four languages and is
// marked thinking(). A line added here should keep both.
constexpr Line afterTheKill[] = {
    say(selra, {"(Он упал, я стою. До завтра доживает только победитель.)",
                "(It fell. I'm standing. Only the winner gets a tomorrow.)",
                "(Ele caiu. Eu estou de pé. Só quem vence tem amanhã.)",
                "(Él cayó. Yo sigo en pie. Solo quien gana tiene un mañana.)"})
        .thinking(),
    say(selra, {"(Мир никого не жалеет.)", "(The world has no pity for anyone.)", "(O mundo não tem pena de ninguém.)",
                "(El mundo no se apiada de nadie.)"})
        .thinking(),
    say(selra,
        {"(Пусть. Одна дверь для меня ещё открыта.)", "(So be it. One door is still open to me.)",
         "(Que seja. Ainda há uma porta aberta para mim.)", "(No importa. Aún queda una puerta abierta para mí.)"})
        .thinking(),
    say(selra,
        {"(А за ней Тован. С ним никакая ноша не тяжела.)", "(And Tovan is behind it. With him, no load is too heavy.)",
         "(E atrás dela está o Tovan. Com ele, nenhum fardo pesa.)",
         "(Y detrás está Tovan. Con él, ninguna carga pesa.)"})
        .thinking(),
};
// Guarded by both character and quest, unlike most events here. It answers only for Selra at 4,
// the value tovansOath gives her, and then sets her to 5, so it cannot be told twice in a row. The
// same step moves Tovan to 12 and Pello to 8 and closes the city mode, so the three quests stay in
// step whoever is played next.
constexpr Scene selraPrevails[] = {
    {.who = {selra},
     .when = {quest(selra) == 4},
     .lines = afterTheKill,
     .sets = {forgetOutcome, quest(tovan, 12), quest(pello, 8), quest(selra, 5), closes(Mode::city)},
     .then = &Game::Map4},
};

// A single thought: the first call shows it, the second one concludes. The event works as a short
// bridge between a fight and the next chapter.
constexpr Line beginningOfTheEnd[] = {
    say(hamrik, {"(Это начало конца.)", "(This is the beginning of the end.)", "(Este é o começo do fim.)",
                 "(Este es el principio del fin.)"})
        .thinking(),
};
// No quest is moved here; only the fight's outcome is cleared. That has to happen before Story8 is
// checked, since goOn picks the chapter's scene by the state it finds at that moment, and an old
// win or loss could match the wrong one.
constexpr Scene wallBreached[] = {
    {.lines = beginningOfTheEnd, .sets = {forgetOutcome}, .then = &Game::Story8},
};

// Spoken by Pello although the played character may still be someone else: the name comes from the
// line's speaker, and the switch to Pello is made only after the last line.
constexpr Line despair[] = {
    say(pello, {"Нет... Нет! Това-а-ан!", "No... No! Tovaaan!", "Não... Não! Tovaaan!", "No... ¡No! ¡Tovaaan!"}),
    say(pello,
        {"Я же говорил... Этих титанов не победить...", "I told him... There's no beating these titans...",
         "Eu avisei... Não há como vencer esses titãs...", "Se lo dije... No hay forma de vencer a estos titanes..."}),
};
// The player is changed before the cutscene is started, so what follows it already runs with
// Pello. StartVideo is the one target that depends on hasVideo(): with no video to show, goOn
// calls Action1 in its place. The quests are left as they are and move in pelloAlone.
constexpr Scene tovanFalls[] = {
    {.lines = despair, .sets = {forgetOutcome, playAs(pello)}, .then = &Game::StartVideo},
};

// One line only, so the quests and the player change on the second call.
constexpr Line disbelief[] = {
    say(pello, {"Тован... Не верю. Только не ты. Ты же минуту назад был рядом...",
                "Tovan... It can't be. Not you. You were right beside me a minute ago...",
                "Tovan... Não pode ser. Você, não. Há um minuto estava do meu lado...",
                "Tovan... No puede ser. Tú no. Hace un minuto estabas a mi lado..."}),
};
// Sets Pello as the player once more, so the scene ends with him whichever character it was told
// to. Tovan, Pello and Selra each go up by one from the values selraPrevails wrote: 12 to 13, 8 to
// 9 and 5 to 6. As there is no condition, a repeat writes the same numbers again.
constexpr Scene pelloAlone[] = {
    {.lines = disbelief,
     .sets = {forgetOutcome, quest(tovan, 13), quest(pello, 9), quest(selra, 6), playAs(pello)},
     .then = &Game::Map2},
};

// Nine lines, with the quest moved on the tenth call. Two characters talk, but the scene names no
// cast, so only the name label tells the player who is speaking.
constexpr Line rallying[] = {
    say(selra, {"Перебьём титанов у штаба. Заправимся газом. Поднимемся на стену.",
                "We clear the titans around headquarters. Refill our gas. Climb the wall.",
                "Vamos matar os titãs em volta do quartel-general. Repor o gás. Subir a muralha.",
                "Hay que despejar de titanes el cuartel general. Recargar gas. Subir la muralla."}),
    say(marrek, {"Всего-то? Ты их считала? Даже с тобой нам столько не осилить.",
                 "Oh, is that all? Have you counted them? Even with you, there are too many.",
                 "Ah, só isso? Você contou quantos são? Nem com você a gente dá conta.",
                 "Ah, ¿nada más? ¿Ya los contaste? Son demasiados, incluso contigo."}),
    say(selra, {"Осилим.", "We'll manage.", "Dá, sim.", "Lo lograremos."}),
    say(selra, {"Силы у меня есть.", "I have the strength for it.", "Força eu tenho.", "Fuerza me sobra."}),
    say(selra, {"Побольше, чем у любого на этой крыше.", "More than anyone on this roof.",
                "Mais do que qualquer um neste telhado.", "Tengo más que cualquiera en este techo."}),
    say(selra, {"Сколько их там, столько и убью.", "However many are down there, that's how many I'll kill.",
                "Posso matar todos os que estão lá embaixo.", "Puedo matar a todos los que hay allá abajo."}),
    say(selra,
        {"Придётся одной — пойду одна.", "Alone, if I have to.", "Sozinha, se for preciso.", "Sola, si hace falta."}),
    say(selra, {"А вы сидите. Не знаю, чего вам не хватает: умения или смелости.",
                "Stay here, then. Either you have no skill or you have no spine.",
                "Fiquem aí. Ou falta talento a vocês, ou falta coragem.",
                "Quédense ahí. O les falta talento o les falta valor."}),
    say(selra,
        {"Только с клинком в ножнах ещё никто не побеждал.", "But nobody ever won with their blades sheathed.",
         "Mas ninguém nunca venceu com a lâmina na bainha.", "Pero nadie ha ganado jamás con la espada envainada."}),
};
// Selra's 7 is the key to selraCornered, which answers at no other value. This scene leaves the
// fight's outcome untouched, unlike its neighbours that list forgetOutcome.
constexpr Scene selraRallies[] = {
    {.lines = rallying, .sets = {quest(selra, 7)}, .then = &Game::Map4},
};

// Shared by two scenes: the first four lines are the farewell itself, the fifth is the notice. The
// notice must stay last, and a farewell line added before it means raising the count passed to
// first() in selraCornered, or that line would be dropped for players who have the titan.
constexpr Line farewell[] = {
    say(selra, {"Вот и всё. Мир так и не научился жалости.", "So this is it. The world never did learn mercy.",
                "Então é isso. O mundo nunca aprendeu a ter piedade.",
                "Hasta aquí llegué. El mundo nunca aprendió a tener piedad."}),
    say(selra, {"И всё-таки...", "Even so...", "Mesmo assim...", "Y aun así..."}),
    say(selra, {"Какой свет на крышах. Красиво.", "Look at the light on those roofs. It's lovely here.",
                "Como brilham esses telhados. Que lugar bonito.", "Cómo brillan esos techos. Qué lugar tan hermoso."}),
    say(selra,
        {"Славные мне достались годы. Ни на что бы их не променяла.", "I've had good years. I wouldn't trade them.",
         "Vivi anos bons. Não os trocaria por nada.", "Tuve buenos años. No los cambiaría por nada."}),
    say(developer, {"Для продолжения сюжета Вам нужно разблокировать Брульного Титана!",
                    "To continue the story, you need to unlock the Brul Titan!",
                    "Para continuar a história, você precisa desbloquear o Titã Brul!",
                    "¡Para continuar la historia, debes desbloquear al Titán Brul!"}),
};
// The narrower scene comes first, since the second also matches players who have the titan and
// would send them to Map4 instead of Fight9. With next at 4 the first scene concludes, while the
// second still shows the notice. The span only points into farewell, which lives as long as the
// program. No sets here: Selra stays at 7, so the event can be told again once the titan is
// unlocked.
constexpr Scene selraCornered[] = {
    // Whoever has the Brul Titan already is spared the notice.
    {.when = {quest(selra) == 7, unlocked(brul_titan)}, .lines = std::span(farewell).first(4), .then = &Game::Fight9},
    {.when = {quest(selra) == 7}, .lines = farewell, .then = &Game::Map4},
};

// Two lines, with the effects on the third call. Until then Selra is still at 7 and selraCornered
// would still answer.
constexpr Line astonishment[] = {
    say(selra,
        {"Что?.. Что это было?", "What...? What was that?", "O quê...? O que foi isso?", "¿Qué...? ¿Qué fue eso?"}),
    say(selra, {"Титан... убил своего?", "A titan... killing one of its own?", "Um titã... matando outro titã?",
                "¿Un titán... matando a otro titán?"}),
};
// Raising Selra to 8 is what ends selraCornered for good as far as these events go, since none of
// them sets her back to 7 except selraRallies. Pello moves along from 9 to 10.
constexpr Scene titanAgainstTitan[] = {
    {.lines = astonishment, .sets = {forgetOutcome, quest(selra, 8), quest(pello, 10)}, .then = &Game::Map4},
};

// The first four lines are Tamsk's, the last four come from developer and address the player. The
// final one uses same(), giving one text to all the languages, because a link has nothing to
// translate. The scene ends on the ninth call.
constexpr Line wayOut[] = {
    say(tamsk,
        {"Ребята, да этот титан аномальный! Совсем чокнутый!",
         "Guys, that titan's a deviant! Completely off its rocker!", "Gente, esse titã é um anômalo! Doido de pedra!",
         "¡Chicos, ese titán es un anómalo! ¡Está loco de remate!"}),
    say(tamsk, {"Он своих же крушит! Бац — и нету!", "It's killing the other titans! Wham, and down they go!",
                "Ele mata os outros titãs! Pá, e já era!", "¡Mata a los otros titanes! ¡Pum, y al suelo!"}),
    say(tamsk,
        {"А на нас и не глядит! Я ему даже рукой махал!", "And it won't even look at us! I waved and everything!",
         "E nem olha para a gente! Eu até acenei!", "¡Y a nosotros ni nos mira! ¡Hasta lo saludé!"}),
    say(tamsk, {"Натравим его на остальных — и мы спасены! Ого, это я сам придумал?",
                "Point it at the rest of them and we're saved! Wow, did I just think of that?",
                "É só jogar ele contra o resto e estamos salvos! Nossa, fui eu que pensei nisso?",
                "¡Se lo echamos encima a los demás y estamos salvados! Vaya, ¿eso se me ocurrió a mí?"}),
    say(developer, {"Поздравляю, Вы прошли весь сюжет игры!",
                    "Congratulations, you have completed the entire storyline of the game!",
                    "Parabéns, você concluiu toda a história do jogo!",
                    "¡Felicitaciones, has completado toda la historia del juego!"}),
    say(developer, {"Продолжение игры уже в разработке.", "A sequel to the game is in development.",
                    "Uma continuação do jogo está em desenvolvimento.", "La secuela del juego está en desarrollo."}),
    say(developer, {"Следите за новостями на моём Varnook.", "Stay tuned for updates on my Varnook.",
                    "Acompanhe as novidades no meu Varnook.", "Sigue las novedades en mi Varnook."}),
    say(developer, same(config::supportLink)),
};
// Clears the outcome and returns to Map4 without moving a quest, so the story state stays where
// the earlier events left it.
constexpr Scene endOfTheStory[] = {
    {.lines = wayOut, .sets = {forgetOutcome}, .then = &Game::Map4},
};

// Twenty-one spoken lines and then three shared ones about the new mode, so conclude comes with
// next at 24. The mode is opened only there: leaving during the talk leaves it as it was. The
// shared lines also close gorriksOrder, so a change to one of them shows in both events.
constexpr Line marreksPlan[] = {
    say(marrek, {"Я отошёл на пять минут! Что вы тут устроили?", "I was gone five minutes! What happened here?",
                 "Eu saí por cinco minutos! O que aconteceu aqui?", "¡Me fui cinco minutos! ¿Qué pasó aquí?"}),
    say(marrek, {"И куда делся наш герой Тован?", "And what's become of our hero Tovan?",
                 "E onde foi parar o nosso herói, o Tovan?", "¿Y dónde se metió Tovan, nuestro héroe?"}),
    say(bretta, {"Появился гигантский титан и проломил стену! Хрустнула, как сухарь!",
                 "The giant titan showed up and broke through the wall! Like a cracker!",
                 "O titã gigante apareceu e arrebentou a muralha! Feito biscoito!",
                 "¡Apareció el titán gigante y rompió la muralla! ¡Como una galleta!"}),
    say(bretta, {"А Тован как заорёт — и полетел с ним драться!", "And Tovan let out a yell and flew off to fight it!",
                 "E o Tovan deu um berro e saiu voando para lutar com ele!",
                 "¡Y Tovan pegó un grito y salió volando a pelear con él!"}),
    say(marrek, {"Ну разумеется. Безмозглый сорвиголова!", "Of course he did. That reckless blockhead!",
                 "Mas é claro. Aquele cabeça-oca inconsequente!", "Cómo no. ¡Ese cabeza hueca imprudente!"}),
    say(marrek,
        {"Ему слава, а нам всем — похороны!", "He gets the glory, and we all get the funeral!",
         "Ele fica com a glória, e nós todos com o enterro!", "¡Para él la gloria y para todos nosotros el funeral!"}),
    say(tamsk, {"Э-э, ребята? У нас тут ма-аленькая проблемка.", "Uh, guys? We've got a teensy little problem.",
                "É... gente? Temos um probleminha de nada.", "Eh... ¿chicos? Tenemos un problemita."}),
    say(tamsk, {"В дыру лезут титаны. Один, два... ой, много.",
                "There are titans coming through the hole. One, two... oh, lots.",
                "Tem titã entrando pelo buraco da muralha. Um, dois... ih, um monte.",
                "Están entrando titanes por el hueco de la muralla. Uno, dos... uy, muchos."}),
    say(tamsk, {"Маррек, что делать-то?", "What do we do, Marrek?", "E agora, Marrek, o que a gente faz?",
                "¿Qué hacemos, Marrek?"}),
    say(marrek, {"А я почём знаю?! Я похож на генерала?", "How should I know?! Do I look like a general?",
                 "E eu lá sei?! Tenho cara de general?", "¡¿Y yo qué sé?! ¿Tengo cara de general?"}),
    say(marrek,
        {"Один день. Мне не хватило одного паршивого дня!", "One day. One more miserable day, that's all I needed!",
         "Um dia. Só me faltava um mísero dia!", "Un día. ¡Solo me faltaba un miserable día!"}),
    say(marrek, {"Завтра я бы уже пил чай за внутренними стенами, целый и невредимый!",
                 "Tomorrow I'd have been safe behind the inner walls, sipping tea!",
                 "Amanhã eu estaria a salvo atrás das muralhas internas, tomando chá!",
                 "¡Mañana estaría a salvo tras las murallas interiores, tomando té!"}),
    say(bretta, {"Потом поноешь! Думай, пока нас не съели!", "Whine later! Think of something before we get eaten!",
                 "Reclama depois! Pensa em alguma coisa antes que devorem a gente!",
                 "¡Quéjate después! ¡Piensa en algo antes de que nos coman!"}),
    say(bretta, {"Не хочу быть ужином! Я сама ещё не ужинала!", "I can't be dinner! I haven't even had dinner!",
                 "Não posso virar jantar! Eu ainda nem jantei!", "¡No puedo ser la cena! ¡Si ni siquiera he cenado!"}),
    say(marrek,
        {"Чёрт, чёрт, чёрт!", "Damn, damn, damn!", "Droga, droga, droga!", "¡Maldición, maldición, maldición!"}),
    say(marrek,
        {"Ладно! Ваша взяла. Всё приходится делать самому.", "Fine! You win. Must I do everything myself?",
         "Está bem! Vocês venceram. Sobra tudo para mim.", "¡Está bien! Ustedes ganan. Todo lo tengo que hacer yo."}),
    say(marrek, {"Я отвлекаю титанов — на меня трудно не засмотреться. Вы двое рубите им шеи.",
                 "I'll lure the titans. Who could resist me? You two go for their necks.",
                 "Eu atraio os titãs. Quem resistiria a mim? Vocês dois cortam o pescoço deles.",
                 "Yo atraigo a los titanes. ¿Quién podría resistirse? Ustedes dos les cortan el cuello."}),
    say(marrek,
        {"И не подставляйтесь! Никакого геройства, ясно?", "And stay out of their reach! No heroics, is that clear?",
         "E não se exponham! Nada de heroísmo, está claro?", "¡Y no se expongan! Nada de heroísmos, ¿está claro?"}),
    say(tamsk, {"Ясно! Даже мне!", "Clear! Even to me!", "Claríssimo! Até para mim!", "¡Clarísimo! ¡Hasta para mí!"}),
    say(bretta,
        {"Поняла! Нашинкуем!", "Got it! Sliced and diced!", "Entendido! Vamos fatiar!", "¡Entendido! ¡A rebanar!"}),
    say(marrek, {"Тогда начали, пока я не передумал.", "Then let's go, before I come to my senses.",
                 "Então vamos, antes que eu crie juízo.", "Entonces vamos, antes de que me arrepienta."}),
    modeUnlocked,
    modePays,
    modeGoal,
};
// Opening the mode and moving the quests of its three characters belong to one step, so none of
// them is left at an older value while the mode is open. Map5 is shown after that and therefore
// finds the wall mode already open.
constexpr Scene holdingTheBreach[] = {
    {.lines = marreksPlan,
     .sets = {opens(Mode::wall), quest(marrek, 3), quest(bretta, 5), quest(tamsk, 4)},
     .then = &Game::Map5},
};

// Five spoken lines and the three shared ones: the ninth call opens the mode. Marrek speaks here
// too, but his quest is not touched by the scene.
constexpr Line gorriksOrder[] = {
    say(gorrik, {"Штаб окружён титанами. Наша задача — перебить их. Проверить клинки.",
                 "Headquarters is ringed with titans. We're clearing them out. Check your blades.",
                 "O quartel-general está cercado de titãs. Vamos limpar a área. Confiram as lâminas.",
                 "El cuartel general está rodeado de titanes. Vamos a despejarlo. Revisen sus espadas."}),
    say(marrek,
        {"Горрик, тебя кирпичом не задело? Ты в своём уме?", "Did a brick land on you, Gorrik? Have you gone mad?",
         "Caiu um tijolo na sua cabeça, Gorrik? Ficou maluco?",
         "¿Te cayó un ladrillo encima, Gorrik? ¿Te volviste loco?"}),
    say(marrek, {"Мы еле вырвались из их западни у стены, а тебе уже нужна добавка?",
                 "We barely got out of their trap by the wall, and you want seconds?",
                 "Mal escapamos da armadilha deles na muralha, e você já quer repetir?",
                 "Apenas escapamos de su trampa junto a la muralla, ¿y ya quieres repetir?"}),
    say(gorrik, {"Дело не в том, чего я хочу. Мы солдаты, и это наш долг.",
                 "I don't like it any more than you do. But we're soldiers, and it's our duty.",
                 "Não é questão de querer. Somos soldados, e é o nosso dever.",
                 "No se trata de querer. Somos soldados y es nuestro deber."}),
    say(gorrik, {"Весь запас газа там. Не пробьёмся к нему — погибнем все.",
                 "The gas reserves are in there. Without them, none of us gets out.",
                 "As reservas de gás estão lá dentro. Sem elas, ninguém sai vivo.",
                 "Las reservas de gas están ahí dentro. Sin ellas, nadie sale vivo."}),
    modeUnlocked,
    modePays,
    modeGoal,
};
// The counterpart of chapter 14, which closes this mode. Gorrik starts at 3, while the closing
// scene there waits for 4, so opening the mode does not end it at once. That scene later takes
// Gorrik to 5, Lisset from 3 to 4 and Hamrik from 4 to 5. Changing a number here means checking
// the conditions there.
constexpr Scene relievingHeadquarters[] = {
    {.lines = gorriksOrder,
     .sets = {opens(Mode::headquarters), quest(gorrik, 3), quest(lisset, 3), quest(hamrik, 4)},
     .then = &Game::Map6},
};

} // namespace

// The number in each name has to match the script's place in story::events, because scriptOf looks
// it up by the screen number that dialogOpenedBy derives from the call. If two were exchanged, a
// call would tell the other event and apply its quests.
constexpr Script event0{faceToFace};
constexpr Script event1{tovansOath};
constexpr Script event2{giantVanishes};
// Depends on event1 for Selra's quest value of 4.
constexpr Script event3{selraPrevails};
constexpr Script event4{wallBreached};
constexpr Script event5{tovanFalls};
constexpr Script event6{pelloAlone};
constexpr Script event7{selraRallies};
// Open between event7, which sets Selra to 7, and event9, which sets her to 8.
constexpr Script event8{selraCornered};
constexpr Script event9{titanAgainstTitan};
constexpr Script event10{endOfTheStory};
constexpr Script event11{holdingTheBreach};
// The last index is 12. Another event needs a place in story::events and its call in
// dialogOpenedBy, in the same position.
constexpr Script event12{relievingHeadquarters};

} // namespace game::story
