VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "设置"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "示例文字"
      Height          =   495
      Left            =   1560
      TabIndex        =   0
      Top             =   240
      Width           =   1695
   End
   Begin VB.Frame Frame1 
      Caption         =   "字号"
      Height          =   1215
      Left            =   360
      TabIndex        =   1
      Top             =   960
      Width           =   1815
      Begin VB.OptionButton Option1 
         Caption         =   "小"
         Height          =   255
         Left            =   240
         TabIndex        =   2
         Top             =   360
         Value           =   -1  'True
         Width           =   975
      End
      Begin VB.OptionButton Option2 
         Caption         =   "大"
         Height          =   255
         Left            =   240
         TabIndex        =   3
         Top             =   780
         Width           =   975
      End
   End
   Begin VB.Frame Frame2 
      Caption         =   "颜色"
      Height          =   1215
      Left            =   2520
      TabIndex        =   4
      Top             =   960
      Width           =   1815
      Begin VB.OptionButton Option3 
         Caption         =   "红色"
         Height          =   255
         Left            =   240
         TabIndex        =   5
         Top             =   360
         Width           =   975
      End
      Begin VB.OptionButton Option4 
         Caption         =   "黑色"
         Height          =   255
         Left            =   240
         TabIndex        =   6
         Top             =   780
         Value           =   -1  'True
         Width           =   975
      End
   End
   Begin VB.CommandButton Command1 
      Caption         =   "确定"
      Height          =   495
      Left            =   1680
      TabIndex        =   7
      Top             =   2400
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub Command1_Click()
    If Option1.Value Then Label1.FontSize = 10 Else Label1.FontSize = 20
    If Option3.Value Then Label1.ForeColor = vbRed Else Label1.ForeColor = vbBlack
End Sub
