# すみれ: 銀座の元ママ。若い頃のサブをボーイとして雇い、まかないを食わせてくれた人。息子はまもる。

== すみれ 0
@show Right すみれ 0
@jump Right
女: こんにちは、サブちゃん。\n闇金始めたんですってね。
@show Left サブ 1
@jump Left
サブ: ん？どちらさんだい。\n俺を「ちゃん」付けで呼ぶのは…\n \nま、まさか、すみれさん！？
@show Right すみれ 1
@jump Right
すみれ: ふふ、久しぶりね。\n銀座のお店でボーイしてた頃は、\nあんなに可愛かったのに。
@show Left サブ 0
@jump Left
サブ: か、勘弁してくれよ…。\nで、今日はどうしたんだい？
@show Right すみれ 0
@jump Right
すみれ: 今度、息子の運動会なの。\n一眼レフカメラを三台、\nお願いできるかしら。
-- request
@show Left サブ 0
@show Right すみれ 0
@goods camera1 3
@waiting 一眼レフを三台って…まあいいか。\n今取り立ててくるから、待っててくれ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、一眼レフカメラ三台だ。\n…にしても、なんで三台も？
@show Right すみれ 1
@jump Right
すみれ: 前と横と上から撮るのよ。\nありがとう、サブちゃん。\nまた来るわね。

== すみれ 1
@show Left サブ 0
@show Right すみれ 0
@jump Left
サブ: こんにちは、すみれさん。
@show Right すみれ 1
@jump Right
すみれ: こんにちは、サブちゃん。\nこの間のカメラ、大活躍だったわ。
@jump Left
サブ: そりゃよかった。\n息子さん、一等だったのかい？
@jump Right
すみれ: ビリよ。\n \nでも、最後まで一生懸命走ってたわ。\nちゃんと三方向から撮れたの。
@jump Left
サブ: …そいつは何よりだ。\nで、今日は何の用だい？
@show Right すみれ 0
@jump Right
すみれ: 今度、お店の昔の子たちと\n同窓会を開くの。\n赤ワインを十八本、頼めるかしら。
@jump Right
すみれ: それと、サブちゃん。\nボーイの頃の前借り…\nまだ返してもらってないわよね？
-- request
@show Left サブ 1
@show Right すみれ 0
@goods wine2 18
@waiting あ、赤ワイン十八本だな！\n今取り立ててくるから、待っててくれ！\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、赤ワイン十八本だ。\n前借りの件は…その、\nもう少し待ってくれ。
@show Right すみれ 1
@jump Right
すみれ: ふふ、いいわよ。\n闇金屋さんが借金してるなんて、\nおかしな話ね。

== すみれ 2
@show Left サブ 0
@show Right すみれ 0
@jump Left
サブ: すみれさん。
@show Right すみれ 1
@jump Right
すみれ: こんにちは、サブちゃん。\n同窓会、盛り上がったわよ。\nみんな会いたがってたわ。
@jump Left
サブ: よしてくれよ。\n昔の俺を知ってる連中に、\n合わせる顔なんてねぇさ。
？？？: ママー！
@show Left サブ 1
@jump Left
サブ: ん？今の声は…。
# すみれの陰に隠れるように、まもるが顔を出す。
@show Center まもる 0 flip
@show Right すみれ 0
@jump Right
すみれ: まもる、ご挨拶は？\nママの古いお友達の、サブちゃんよ。
@jump Center
まもる: …こんにちは。
@show Left サブ 2
@jump Left
サブ: おう、坊主。\n三方向から撮られてた子だな。
@jump Right
すみれ: 今日はね、この子のお願いなの。\nもうすぐお誕生日で。
@jump Center
まもる: …ぼく、外車がほしい。
@show Left サブ 1
@jump Left
サブ: が、外車！？
@show Right すみれ 1
@jump Right
すみれ: ふふ、外車のミニカーよ。十五台。\nクラスの子に配って、\nお友達になりたいんですって。
-- request
@show Left サブ 0
@show Right すみれ 0
@goods car1 15
@waiting なんだ、ミニカーか…驚かせやがって。\n今取り立ててくるから、待っててくれ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、外車のミニカー十五台だ。\n誕生日おめでとうな、坊主。
@show Center まもる 1 flip
@jump Center
まもる: …ありがとう、おじちゃん。
@show Right すみれ 1
@jump Right
すみれ: よかったわね、まもる。\nお友達、たくさんできるといいわね。

== すみれ 3
@show Right すみれ 0
@jump Right
すみれ: サブちゃん、こんにちは。
@show Left サブ 0
@jump Left
サブ: よう、すみれさん。\n坊主は元気かい？
@show Right すみれ 1
@jump Right
すみれ: ええ。ミニカーのおかげで\nお友達がたくさんできたの。\n毎日うちに連れてくるのよ。
@show Left サブ 2
@jump Left
サブ: そりゃよかったじゃねぇか。
@show Right すみれ 0
@jump Right
すみれ: それがね…その中に、\nいつもお腹をすかせてる子がいるの。\n家でご飯が出ないみたいで。
@show Left サブ 0
@jump Left
サブ: …そうか。
@show Right すみれ 3
@jump Right
すみれ: だから私、子ども食堂を始めるの。\n誰でもお腹いっぱい食べられる、\nそんな場所よ。
@jump Left
サブ: すみれさんらしいな。\n…俺も昔は腹をすかせて、\n店の裏でまかないを\n食わせてもらったっけな。
@show Right すみれ 1
@jump Right
すみれ: ふふ、覚えてるわよ。\nだからサブちゃんに頼みたいの。\n米俵を三十俵。
-- request
@show Left サブ 0
@show Right すみれ 0
@goods rice3 30
@waiting 米俵三十俵か。まかせときな。\n今取り立ててくるから、待っててくれ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、米俵三十俵だ。\nガキどもに腹いっぱい食わせてやんな。
@show Right すみれ 1
@jump Right
すみれ: ありがとう、サブちゃん。\nあなたも食べにいらっしゃい。\nお代はツケでいいわよ。

== すみれ 4
@show Right すみれ 0
@jump Right
すみれ: サブちゃん、こんにちは。
@show Left サブ 0
@jump Left
サブ: よう、すみれさん。\n食堂のほうはどうだい？
@show Right すみれ 1
@jump Right
すみれ: おかげさまで大繁盛よ。\n最近はね、原付の若い子たちが\nお弁当の配達を手伝ってくれるの。
@show Right すみれ 0
@jump Right
すみれ: 寒くなってきたから、\nみんなでお鍋にしたいの。\n高級土鍋を二十八個、お願いね。
-- request
@show Left サブ 0
@show Right すみれ 0
@goods pot1 28
@waiting 高級土鍋を二十八個か。\n今取り立ててくるから、待っててくれ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、高級土鍋二十八個だ。\n…その原付の連中って、\nもしかして…。
@show Right すみれ 1
@jump Right
すみれ: 無愛想だけど、いい子たちよ。\nあら、もうこんな時間。\nまたね、サブちゃん。

== すみれ 5
@show Left サブ 0
@show Right すみれ 0
@show Center まもる 1
@jump Right
すみれ: サブちゃん、こんにちは。
@jump Center
まもる: おじちゃん、こんにちは！
@show Right すみれ 1
@jump Right
すみれ: 食堂の一周年のお祝いにね、\nみんなで屋形船に乗りたいの。\n乗船券を三十四枚、お願い。
-- request
@show Left サブ 0
@show Right すみれ 0
@show Center まもる 1
@goods boat2 34
@waiting 屋形船の乗船券を三十四枚か。\n今取り立ててくるから、待っててくれ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、屋形船の乗船券三十四枚だ。
@show Right すみれ 1
@jump Right
すみれ: ありがとう、サブちゃん。\nもちろん、一枚はあなたの分よ。
@show Left サブ 1
@jump Left
サブ: お、俺もかよ！？
@jump Center
まもる: おじちゃんも来て！\nみんなでお船に乗るんだよ！
？？？: すみれさん！
@show Right すみれ 0
@jump Right
すみれ: あら、この声は…。
@show Center たくみ 0
@jump Center
たくみ: 食堂で、すみれさんは\n闇金屋に行ったって聞いて…\n \nって、サブさんの店かよ！？
@jump Left
サブ: たくみ！？\nお前、すみれさんを知ってんのか？
@jump Center
たくみ: 知ってるも何も…\nガキの頃、俺に飯を食わせてくれた\n「あの人」が、すみれさんだ。
@jump Left
サブ: なんだとぉ！？
@show Right すみれ 1
@jump Right
すみれ: ふふ、たくみ君は昔、\nうちの近所の腕白坊主でね。\nいつもお腹をすかせてたのよ。
@show Left サブ 0
@jump Left
サブ: (…昔の俺と同じじゃねぇか。)
@jump Center
たくみ: すみれさん。\n食堂の一周年の祝い、\n俺たちに仕切らせてくれねぇか。\n着物も二十着、用意したんだ。
@jump Right
すみれ: あら、奇遇ね。\n私もちょうど、屋形船の券を\n用意したところなのよ。
@show Left サブ 2
@jump Left
サブ: お前ら、似たようなこと\n考えてやがったのか。
# まもるが駆け寄ってくる。
@show Right まもる 1
@jump Right
まもる: たくみ…？\nあっ！ゲームを取り返してくれた\nたくみ兄ちゃんだ！
@show Center たくみ 1
@jump Center
たくみ: な、なんでそれを…。\nお前、あのガキどもの友達か？
@jump Right
まもる: うん！みんな言ってたよ。\nかっこいいお兄ちゃんが、\nボコボコにされながら\n守ってくれたって！
@jump Center
たくみ: ボ、ボコボコは余計だ…。
@jump Left
サブ: はっはっは！\n違ぇねぇ！
@show Right すみれ 3
@show Center たくみ 0
@jump Right
すみれ: たくみ君、まもるのお友達まで\n守ってくれてたのね。\nありがとう。
@jump Center
たくみ: …礼を言わなきゃなんねぇのは、\n俺のほうだ。
@jump Center
たくみ: これ、ずっと渡せなかった。\nあの頃の飯の礼だ。\n \n…ありがとな、すみれさん。
@jump Right
すみれ: まあ、素敵な腕時計…。\nあの腕白坊主が、\nこんなに立派になって…。
@show Left サブ 0
@jump Left
サブ: (…やっと渡せたな、たくみ。)
@show Right すみれ 1
@jump Right
すみれ: サブちゃんも、ありがとう。\nあなたたちが立派になってくれたから、\n前借りはチャラにしてあげる。
@show Left サブ 2
@jump Left
サブ: …へっ。\nすみれさんには、かなわねぇや。
@hideall
: ――そして、一周年のお祝いの日。
# 屋形船の上。着物姿のたくみたち、子どもたち。
@show Left サブ 2
@show Center たくみ 2
@show LeftRight まもる 1
@show Right すみれ 4
@jump LeftRight
まもる: わぁ～！\nお船が動いたよ！
@jump Center
たくみ: おい、身を乗り出すなよ。\n落ちたら俺が飛び込む羽目になる。
@jump Right
すみれ: ふふ、みんな着物がよく似合うわ。\nさあ、乾杯しましょう。
@jump Left
サブ: 着物の不良に、腹いっぱいのガキども…\nったく、騒がしい船だぜ。\n \nま、悪くねぇけどな。
@title すみれ編・たくみ編\n完
